/*
 * Checks how a row of the activity table becomes a LimitBaseVo and how a LimitVo starts from that
 * record and then takes in server entries. Each test builds its own table text with withRows() and
 * hands it to a ClientFixture, which must exist before baseOf() looks a row up. The application is
 * not started, as reading the records needs only the config.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "core/global/ConfigManager.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/vo/LimitBaseVo.h"
#include "game/activity/model/vo/LimitVo.h"
#include "pt.pb.h"
#include "support/client/ClientFixture.h"

namespace {

namespace AC = ActivityConst;

// Only the columns that the tests vary; rowText() fixes the rest. start and spePreview are minutes
// after midnight, so the default of 1200 is 20:00.
struct Row {
    int64_t id;
    int64_t start = 1200;
    int64_t showIcon = 1;
    int64_t spePreview = 0;
    std::string banMap = "{}";
};

// Writes one row as table source. Some of the fixed values are asserted below, such as 52 in
// btn_fun, "x" in drop_type and 2 in icon_enter_advance, so changing them here breaks those tests.
std::string rowText(const Row& r) {
    return "[" + std::to_string(r.id) + "] = { icon = 7, name_c = \"n" + std::to_string(r.id) +
           "\", add_score = 10, all_count = 1, start_time = " + std::to_string(r.start) +
           ", activitytime = 30, show_time = \"20:00-20:30\", dec = \"d\", active_award = { { 1, 5 } }, "
           "drop_type = { { 4, \"x\" } }, btn_fun = { 1, 52 }, spe_btn_fun = {}, weights = 5, preview_time = 10, "
           "show_icon = " +
           std::to_string(r.showIcon) + ", show_popup = 1, ban_map = " + r.banMap +
           ", module_id = 0, spe_preview_time = " + std::to_string(r.spePreview) +
           ", spe_activitytime = 5, icon_enter_advance = 2, calender_time = 1200 },\n";
}

// Joins the rows into one table and supplies it as the config file. The trailing comma after each
// row is allowed in a table constructor, so the last row needs no special care.
FixtureOptions withRows(std::initializer_list<Row> rows) {
    std::string table = "return {\n";
    for (const Row& r : rows) {
        table += rowText(r);
    }
    FixtureOptions o;
    // The file's base name has to match the config name that baseOf() asks for.
    o.files.emplace_back("config/timelimit_activity_base.tbl", table + "}");
    return o;
}

LimitBaseVo baseOf(int64_t id) { return LimitBaseVo(id, ConfigManager::getConfig("timelimit_activity_base", id)); }

// The hour is the start divided by 60 and the minute is the remainder: 750 gives 12 and 30, 1201
// gives 20 and 1.
TEST(LimitActivity, OpenHourAndMinuteComeFromTheStartMinutes) {
    struct Case {
        int64_t start, hour, minute;
    };
    const Case cases[] = {{1200, 20, 0}, {750, 12, 30}, {0, 0, 0}, {1201, 20, 1}, {1230, 20, 30}};
    // Ids 1 to 5 stand in the same order as the cases, because the loop finds its row by index
    // plus one. Row 1 also carries a second preview time of 1225, which is read as 20:25.
    ClientFixture t{withRows({{1, 1200, 1, 1225}, {2, 750}, {3, 0}, {4, 1201}, {5, 1230}}), Start::No};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.start);
        const LimitBaseVo vo = baseOf(int64_t(i + 1));
        EXPECT_EQ(vo.getStarTime(), c.start);
        EXPECT_EQ(vo.getOpenHour(), c.hour);
        EXPECT_EQ(vo.getOpenMin(), c.minute);
    }
    const LimitBaseVo first = baseOf(1);
    EXPECT_EQ(first.getSecPreHour(), 20);
    EXPECT_EQ(first.getSecPreMin(), 25);
}

TEST(LimitActivity, FlagsAreOnlyOnAtOneAndTheRecordReadsTheRow) {
    // show_icon is 1, 2 and 0 in the three rows. Only 1 switches the icon on, so a plain test for
    // non-zero would fail on 1002.
    ClientFixture t{withRows({{1001, 1200, 1, 0, "{ 30, 31 }"}, {1002, 1200, 2}, {1004, 1200, 0}}), Start::No};
    const LimitBaseVo on = baseOf(1001);
    EXPECT_TRUE(on.getIsShowIcon());
    EXPECT_TRUE(on.getShowPopup());
    EXPECT_FALSE(on.getIsCanEnterPreScene()); // 2 is not 1
    EXPECT_FALSE(baseOf(1002).getIsShowIcon());
    EXPECT_FALSE(baseOf(1004).getIsShowIcon());

    EXPECT_EQ(on.getId(), 1001);
    EXPECT_EQ(on.getType(), AC::TabType::LimitActivityTab.type);
    EXPECT_EQ(on.getState(), int64_t(AC::LimitActivityState::NotStar));
    EXPECT_EQ(on.getName(), "n1001");
    EXPECT_EQ(on.getBtnFun().size(), 2u);
    // Positions count from 1 as in the table source, so 2 picks the 52 out of { 1, 52 }.
    EXPECT_EQ(on.getBtnFun().getInt(2), 52);
    EXPECT_EQ(on.getDropType().getTable(1).getString(2), "x");
    // The list columns are the table's own, not copies.
    EXPECT_EQ(on.getBtnFun().table(),
              ConfigManager::getConfig("timelimit_activity_base", 1001).getTable("btn_fun").table());

    EXPECT_TRUE(on.getIsInBanMap(31));
    EXPECT_FALSE(on.getIsInBanMap(32));
    // An empty ban map bans nothing, and neither does a default record that was built without a
    // row.
    EXPECT_FALSE(baseOf(1002).getIsInBanMap(31));
    EXPECT_FALSE(LimitBaseVo().getIsInBanMap(0));
}

// A live record copies what the row says, then each server entry overwrites the state, sub-state
// and sign-up. Counts are special: they change only if the entry carries them.
TEST(LimitActivity, LiveRecordsStartFromTheRowAndApplyStateEntries) {
    ClientFixture t{withRows({{1006}}), Start::No};
    const LimitBaseVo base = baseOf(1006);
    LimitVo vo(base);
    EXPECT_EQ(vo.getState(), int64_t(AC::LimitActivityState::NotStar));
    EXPECT_FALSE(vo.getIsFinish());
    EXPECT_EQ(vo.getBtnFun().getInt(2), 52);
    // Without a base record the state is Over, whereas one built from a row begins as NotStar.
    EXPECT_EQ(LimitVo().getState(), int64_t(AC::LimitActivityState::Over));

    pt::pt_activity_state e;
    e.set_id(1006);
    e.set_state(1);
    e.set_sub_state(AC::LimitSubState::SignUp);
    e.set_info1(1);
    e.set_cur_count(3);
    e.set_max_count(10);
    // Set to something other than the entry's sub-state, so that an overwrite by the parse would
    // be seen.
    vo.setLastSubState(AC::LimitSubState::Fight);
    vo.parseActivityState(e);
    EXPECT_EQ(vo.getState(), int64_t(AC::LimitActivityState::Star));
    EXPECT_EQ(vo.getSubState(), AC::LimitSubState::SignUp);
    // info1 is 1 in the entry, and that is what turns the finished flag on.
    EXPECT_TRUE(vo.getIsFinish());
    // The entry gives no time, so the start minutes from the row remain.
    EXPECT_EQ(vo.getOpenTime(), 1200);
    // The model sets the last sub-state, not the entry.
    EXPECT_EQ(vo.getLastSubState(), AC::LimitSubState::Fight);

    // Entries without counts keep the counts held; a count of 0 is stored.
    struct Case {
        std::optional<int32_t> cur, max;
        int64_t wantCur, wantMax;
    };
    // The cases build on each other through the same record: 3 and 10 are kept, then cur becomes 0
    // while 10 stays, then max becomes 0 while cur stays 0.
    const Case cases[] = {{std::nullopt, std::nullopt, 3, 10}, {0, std::nullopt, 0, 10}, {std::nullopt, 0, 0, 0}};
    for (const Case& c : cases) {
        pt::pt_activity_state next;
        next.set_id(1006);
        next.set_state(1);
        // The field is left unset when the case has no value, which the record must tell apart
        // from a 0 that was sent.
        if (c.cur) {
            next.set_cur_count(*c.cur);
        }
        if (c.max) {
            next.set_max_count(*c.max);
        }
        vo.parseActivityState(next);
        EXPECT_EQ(vo.getCurCount(), c.wantCur);
        EXPECT_EQ(vo.getMaxCount(), c.wantMax);
    }
    // Setting nothing keeps what is held: the 0 left by the last case here, and the 4 set just
    // after.
    vo.setCurCount(std::nullopt);
    EXPECT_EQ(vo.getCurCount(), 0);
    vo.setCurCount(4);
    vo.setCurCount(std::nullopt);
    EXPECT_EQ(vo.getCurCount(), 4);
}

} // namespace
