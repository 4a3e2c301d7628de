/*
 * Drives the HUD's activity entry through a running client and reads back what the player would
 * see: whether the entry is shown, its label markup, the background height and the list that a tap
 * opens. The fixture loads its own activity table, enters a normal scene and remembers the list
 * panel. Tests then put states into LimitActivityManager with running() and send an event, because
 * feeding a state and choosing the entry are separate steps. The later tests cover the preparation
 * countdown, random encounters and the slide beside the trace panel.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/ActivityEvents.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/LimitActivityManager.h"
#include "ActivityProtocol.pb.h"
#include "game/activity/model/TavrinManager.h"
#include "pt.pb.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/event/Event.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/MainuiEvents.h"
#include "game/common/model/MainUIManager.h"
#include "game/mainui/view/sub/MainRightTopActivityEntry.h"
#include "game/mainui/view/sub/MainRightTopMenuView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/task/model/TaskManager.h"
#include "support/client/ClientFixture.h"
#include "support/client/ScreenPlace.h"

namespace {

using MainRightTopActivityEntryEntry = MainRightTopActivityEntry;
using State = ActivityConst::LimitActivityState;
namespace L = ActivityConst::LimitActivityId;
namespace Sub = ActivityConst::LimitSubState;
constexpr int64_t kServerNow = 1'700'000'000;

// Expected labels are built as whole markup strings, so a test fails on a wrong colour as well as
// on a wrong text.
std::string green(std::string_view s) { return HtmlUtil::color(s, MainRightTopActivityEntryEntry::kGreen); }
std::string grey(std::string_view s) { return HtmlUtil::color(s, MainRightTopActivityEntryEntry::kGrey); }
std::string lang(int64_t id) { return LanguageUtil::getLanguage(id); }

// Activities of our own: 2001 to 2006 by falling weight, 2007 with a preview of three minutes
// before 20:00, and the contest and the faction war heavier than all.
FixtureOptions entryRes() {
    // The table is written as text, one row per activity. start_time counts minutes of the day, so
    // 720 is 12:00, 1200 is 20:00 and 1230 is 20:30.
    std::string rows;
    const auto row = [&](int64_t id, int64_t weight, int64_t start, int64_t preview) {
        rows += "    [" + std::to_string(id) + "] = { icon = " + std::to_string(id) +
                ", name_c = \"a\", start_time = " + std::to_string(start) +
                ", btn_fun = { 1, 90054 }, weights = " + std::to_string(weight) +
                ", preview_time = " + std::to_string(preview) +
                ", show_icon = 1, show_popup = 0, ban_map = {}, module_id = 0 },\n";
    };
    // Weights run from 10 for 2001 down to 5 for 2006, so their order in the list is fixed and no
    // two of them tie.
    for (int64_t i = 0; i < 6; ++i) {
        row(2001 + i, 10 - i, 720, 0);
    }
    row(2007, 0, 1200, 3);
    // Weights 30 and 20 both beat the 10 of 2001. Tests that run one of these two beside 2001 rely
    // on it when they read row 0 of the list.
    row(L::OneVsN, 30, 1230, 0);
    row(L::CampWar, 20, 1200, 0);
    return FixtureOptions{.files = {{"config/timelimit_activity_base.tbl", "return {\n" + rows + "}\n"}}};
}

// Counts how often a tap on the entry asks for the daily view, which is how tests tell a tap that
// acted from one that only opened the list.
struct EntryEars : Lifetime {
    int dailies = 0;
    void onDaily(const std::optional<TabRequest>&) { ++dailies; }
};

// The constructor's order matters: the server time is set before the scene is entered, and panel()
// comes last because it needs the strip to be open already.
struct ActivityEntryTest : ::testing::Test {
    ActivityEntryTest() {
        t.advance(1.0);
        t.ctx().gameManager().setServerTime(kServerNow);
        t.bus().addEventListener<&EntryEars::onDaily>(Event::OPEN_DAILY_DO_VIEW, &ears);
        enter(SceneConst::SceneType::Normal);
        panel();
    }
    // The scene data and the game state are in place before the event goes out, so its listeners
    // already read the new scene type.
    void enter(SceneConst::SceneType type) {
        SceneBaseVo scene;
        scene.tid = 1001;
        scene.type = type;
        t.module<SceneManager>().setCurSceneBaseVo(scene);
        t.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    LimitActivityManager& limits() { return t.module<LimitActivityManager>(); }
    // A state entry of a running activity with its counts, as the server sends it.
    void running(int64_t id, int64_t cur = 0, int64_t max = 0, int64_t sub = Sub::None, int32_t info1 = 0,
                 State state = State::Star) {
        google::protobuf::RepeatedPtrField<pt::pt_activity_state> list;
        pt::pt_activity_state* e = list.Add();
        e->set_id(int32_t(id));
        e->set_state(int32_t(state));
        e->set_sub_state(int32_t(sub));
        e->set_info1(info1);
        e->set_cur_count(int32_t(cur));
        e->set_max_count(int32_t(max));
        limits().parseOpenState(list);
    }
    void update() { t.bus().dispatchEvent(Event::UPDATE_ACTIVITY_ENTER_ICON); }
    // Needs the strip to be open, since the result is dereferenced at once. A test that closes the
    // strip must take the widgets it still wants beforehand.
    MainRightTopMenuView& strip() {
        return *dynamic_cast<MainRightTopMenuView*>(t.ui().getOpenedUI("MainRightTopMenuView"));
    }
    engine::Widget::Ptr entry() { return strip().getWidget("conActivity"); }
    // Lifted above its mask while shown: kept from its first look-up.
    engine::Widget::Ptr panel() {
        // While the list is shown the panel hangs under another parent, so a look-up by name
        // through the strip is made just once, from the constructor, when the panel is still in
        // its place.
        if (!mPanel) {
            mPanel = strip().getWidget("conActivityList");
        }
        return mPanel;
    }
    std::shared_ptr<engine::GridView> grid() { return panel()->seek<engine::GridView>("gv"); }
    std::string label() { return entry()->seek<engine::RichLabel>("lblPerpare")->getText(); }
    double labelBg() { return entry()->seekByName("imgLblBg")->getSize().height; }
    void tapEntry() { t.tap(*entry()->seekByName("imgIcon")); }
    // A missing row answers a marker text, so the comparison in the test fails with a readable
    // message instead of dereferencing null.
    std::string rowText(size_t i, const char* name) {
        auto cell = grid()->getCell(i);
        return cell ? cell->seek<engine::RichLabel>(name)->getText() : "<no cell>";
    }

    // Declared before ears, so the ears are destroyed first and the client with its bus outlives
    // them.
    ClientFixture t{entryRes(), Start::NoWindows};
    EntryEars ears;
    engine::Widget::Ptr mPanel;
};

struct PanelCase {
    int elements;
    double height;
    bool scrolls;
};
struct ActivityPanelTest : ActivityEntryTest, ::testing::WithParamInterface<PanelCase> {};

TEST_P(ActivityPanelTest, ThePanelIsShortUpToTwoAndScrollsFromFour) {
    const PanelCase& c = GetParam();
    // Uses ids from 2001 upwards, so the largest case, six, takes exactly the rows 2001 to 2006.
    for (int i = 0; i < c.elements; ++i) {
        running(2001 + i);
    }
    update();
    tapEntry();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_DOUBLE_EQ(panel()->getSize().height, c.height);
    EXPECT_EQ(grid()->isTouchEnabled(), c.scrolls);
    EXPECT_EQ(grid()->getItemCount(), size_t(c.elements));
    EXPECT_EQ(ears.dailies, 0) << "a tap that opens the list acts on nothing yet";
}

// Two elements give the short panel of 316, three the full 430. From four on the height stays at
// 430 and the grid takes touches to scroll instead, which is why the cases for three and four
// differ only in the flag.
INSTANTIATE_TEST_SUITE_P(Elements, ActivityPanelTest,
                         ::testing::Values(PanelCase{2, 316, false}, PanelCase{3, 430, false}, PanelCase{4, 430, true},
                                           PanelCase{6, 430, true}));

TEST_F(ActivityEntryTest, OneElementActsAtOnceAndATouchOutsideTheListClosesIt) {
    // The Limit function is unlocked before the tap, which is then expected to raise exactly one
    // OPEN_DAILY_DO_VIEW.
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::Limit, true);
    running(2001);
    update();
    ASSERT_TRUE(entry()->isVisible());
    tapEntry();
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_EQ(ears.dailies, 1);
    // The daily hub that the tap opened would take the next touches.
    t.ui().close("DailyMainView");
    t.frames(1);
    // Two elements: a list, put away by a touch outside it.
    running(2002);
    update();
    tapEntry();
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_TRUE(strip().activityEntry().isPanelMasked());
    // A point beside the list, which must both hide the panel and remove the mask. The check after
    // it compares parents, because the panel has to return from above the mask to the strip's own
    // root.
    t.tap(5, 700);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_FALSE(strip().activityEntry().isPanelMasked());
    EXPECT_EQ(panel()->getParent(), strip().getUI().get()) << "back in its place";
}

TEST_F(ActivityEntryTest, CountsShowDoneOverAllowedInTwoLines) {
    running(2001, 3, 10);
    update();
    EXPECT_EQ(label(), grey(lang(19111)) + "<br/>" + green("3") + grey("/10"));
    EXPECT_DOUBLE_EQ(labelBg(), MainRightTopActivityEntryEntry::kTwoLines);
    // The same id again with 10 of 10: at the limit the first line changes its text and the done
    // count turns from green to red.
    running(2001, 10, 10);
    update();
    EXPECT_EQ(label(), grey(lang(19112)) + "<br/>" + HtmlUtil::color("10", MainRightTopActivityEntryEntry::kRed) + grey("/10"));
    // Without a daily count one line.
    running(2001, 10, 0);
    update();
    EXPECT_EQ(label(), green(lang(14033)));
    EXPECT_DOUBLE_EQ(labelBg(), MainRightTopActivityEntryEntry::kOneLine);
}

TEST_F(ActivityEntryTest, TheEntryIsChosenOnceTheHudIsBuilt) {
    running(2001, 3, 10);
    // Feeding a state alone must not put a text on the entry. Either a hidden entry or an empty
    // label passes, and the label is read only if the entry is visible.
    EXPECT_FALSE(entry()->isVisible() && !label().empty());
    enter(SceneConst::SceneType::Normal);
    ASSERT_TRUE(entry()->isVisible());
    EXPECT_EQ(label(), grey(lang(19111)) + "<br/>" + green("3") + grey("/10"));
}

TEST_F(ActivityEntryTest, EveryStateUpdateOnceTheHudIsBuiltChoosesTheEntryAgain) {
    enter(SceneConst::SceneType::Normal);
    EXPECT_FALSE(entry()->isVisible()) << "nothing runs";
    // As the limited controller announces each state list.
    running(2001, 3, 10);
    t.bus().dispatchEvent(Event::UDDATE_ACTIVITY_STATE);
    ASSERT_TRUE(entry()->isVisible());
    EXPECT_EQ(label(), grey(lang(19111)) + "<br/>" + green("3") + grey("/10"));
    // Only the state differs from the call above. The counts stay 3 of 10, so the entry must
    // disappear because of Over and not because of the numbers.
    running(2001, 3, 10, Sub::None, 0, State::Over);
    t.bus().dispatchEvent(Event::UDDATE_ACTIVITY_STATE);
    EXPECT_FALSE(entry()->isVisible());
}

TEST_F(ActivityEntryTest, TheFactionWarsSecondStageShowsItsTextInsteadOfCounts) {
    running(L::CampWar, 1, 3);
    running(2001);
    // No update() follows, so the stage change itself has to refresh the label. The war outweighs
    // 2001 and therefore holds both the entry and row 0 of the list.
    t.module<CampWarManager>().setState(CampWarConst::State::Step_2);
    EXPECT_EQ(label(), lang(20091)) << "the stage change updates the entry";
    tapEntry();
    EXPECT_EQ(rowText(0, "lblCount"), lang(20091));
    t.module<CampWarManager>().setState(CampWarConst::State::Step_1);
    EXPECT_EQ(label(), grey(lang(19111)) + "<br/>" + green("1") + grey("/3"));
}

TEST_F(ActivityEntryTest, TheContestRowsAndEntryFollowTheSubState) {
    running(L::OneVsN, 0, 0, Sub::SignUp);
    update();
    ASSERT_TRUE(entry()->isVisible());
    EXPECT_EQ(label(), green(lang(10356)));
    // Signed up while sign-up still runs: no entry.
    running(L::OneVsN, 0, 0, Sub::SignUp, 1);
    update();
    EXPECT_FALSE(entry()->isVisible());
    // In the list the sign-up stage is gold and the fight green.
    running(2001);
    update();
    tapEntry();
    EXPECT_EQ(rowText(0, "lblState"), HtmlUtil::color(lang(10356), MainRightTopActivityEntryEntry::kGold));
    t.tap(5, 700);
    // The test sends no update event here: opening the list again is enough for the row to show
    // the new sub-state.
    running(L::OneVsN, 0, 0, Sub::Fight);
    tapEntry();
    EXPECT_EQ(rowText(0, "lblState"), green(lang(10358)));
}

TEST_F(ActivityEntryTest, APreparationCountsDownEverySecond) {
    // 19:57:55 on the device clock: 2007's preview, two minutes and five seconds before 20:00.
    t.clock().setLocalOffset(0);
    // Cuts the time back to midnight and adds 19:57:55, which is second 71875 of the day. The
    // activity starts at second 72000, so 125 seconds are left and the label reads 02:05.
    t.ctx().gameManager().setServerTime(kServerNow - kServerNow % 86400 + 19 * 3600 + 57 * 60 + 55);
    limits().parseToDayOpenActivity({2007});
    limits().calPerpareId();
    ASSERT_EQ(limits().getPerpareId(), 2007);
    update();
    ASSERT_TRUE(entry()->isVisible());
    EXPECT_EQ(label(), green("02:05") + lang(70258));
    EXPECT_TRUE(strip().activityEntry().hasCountdown());
    // Each tick shows the time left with the same text behind it, one second less each time.
    t.advance(1.05);
    // The time left is read back instead of being written as a number, so the test doesn't depend
    // on how the 1.05 seconds fall against the ticks. Later checks count from this value.
    const int64_t first = limits().getPrepareEndTime();
    EXPECT_LT(first, 125);
    EXPECT_EQ(label(), MainRightTopActivityEntryEntry::endTimeText(first) + lang(70258));
    t.advance(1.0);
    EXPECT_EQ(limits().getPrepareEndTime(), first - 1);
    EXPECT_EQ(label(), MainRightTopActivityEntryEntry::endTimeText(first - 1) + lang(70258));
    // With the 2.05 seconds already spent this makes 126.05, just past the 125 that were left, so
    // the countdown must have ended and cleared the prepared id.
    t.advance(124.0);
    EXPECT_FALSE(entry()->isVisible()) << "the time is out";
    EXPECT_FALSE(strip().activityEntry().hasCountdown());
    EXPECT_EQ(limits().getPerpareId(), 0);
}

TEST_F(ActivityEntryTest, ThePreparationTimeShowsHoursFromAnHourOn) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // The cases stand on both sides of the change: 3599 still reads 59:59 and 3600 becomes
    // 01:00:00. The last one, 36061 seconds, is ten hours, one minute and one second.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{125, "02:05"}, Case{3599, "59:59"},
                          Case{3600, "01:00:00"}, Case{3605, "01:00:05"}, Case{36000 + 61, "10:01:01"}}) {
        EXPECT_EQ(MainRightTopActivityEntryEntry::endTimeText(c.seconds), green(c.text)) << c.seconds;
    }
}

TEST_F(ActivityEntryTest, ARandomEncounterShowsOnlyInANormalScene) {
    ActivityProtocol::SC_ACTIVITY_RAND_INFO encounters;
    // One event in the list is enough. No limited activity runs in this test, so the encounter
    // alone brings up the entry, with the same one-line text as an activity without counts.
    encounters.add_event_list()->set_id(7);
    t.module<TavrinManager>().parseRandInfoMsg(encounters);
    update();
    EXPECT_TRUE(entry()->isVisible());
    EXPECT_EQ(label(), green(lang(14033)));
    EXPECT_TRUE(t.module<TaskManager>().getExaNodePosition(TaskConst::NodeType::NoticeActivity).has_value());
    enter(SceneConst::SceneType::TaskDup);
    // Opened by hand after the scene change, so that entry() has an open strip to read and the
    // check is about the entry's own visibility.
    t.ui().open("MainRightTopMenuView", t.module<MainUIController>().getView());
    update();
    EXPECT_FALSE(entry()->isVisible());
    EXPECT_FALSE(t.module<TaskManager>().getExaNodePosition(TaskConst::NodeType::NoticeActivity).has_value());
}

TEST_F(ActivityEntryTest, TheEntrySlidesWithTheTracePanelAndStopsWithTheStrip) {
    // Read before any time passes after the scene was entered, so it's the layout's own position,
    // the base for all later comparisons.
    const double layoutX = entry()->getPosition().x; // the slide has not moved yet
    t.advance(0.3);
    ASSERT_DOUBLE_EQ(entry()->getPosition().x, layoutX + 225);
    EXPECT_TRUE(liesOnScreen(t, *entry())) << "slid right by the folded trace panel's width";
    t.module<MainUIManager>().setRightTraceIsExtend(true);
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    // A look at the middle of the way back: after 0.1 seconds the entry must stand strictly
    // between both ends, and 0.15 seconds later it must have arrived. This proves a slide and not
    // a jump.
    t.advance(0.1);
    EXPECT_GT(entry()->getPosition().x, layoutX);
    EXPECT_LT(entry()->getPosition().x, layoutX + 225);
    t.advance(0.15);
    EXPECT_DOUBLE_EQ(entry()->getPosition().x, layoutX);
    // Closing the strip mid-slide leaves no tween and no countdown.
    t.module<MainUIManager>().setRightTraceIsExtend(false);
    t.bus().dispatchEvent(Event::TEAM_PANEL_CHANGE);
    // Holds the widget across the close, because entry() can't find it once the strip is gone, and
    // its running actions are what the test asks about.
    auto widget = entry();
    t.ui().close("MainRightTopMenuView");
    EXPECT_EQ(widget->getNumberOfRunningActions(), 0u);
}

} // namespace
