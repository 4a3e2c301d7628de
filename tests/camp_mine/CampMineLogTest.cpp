/*
 * Tests the log list and the collect window of the mine. Both are opened through bus events and
 * filled from log records and mine information received over the wire, and their buttons are
 * judged by the events they put on the bus. One recorder listens to those events for the whole
 * test, so tests that repeat a press clear it in between. Language texts are expected by id, not
 * by wording.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_mine/CampMineWire.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/view/mine/CampMineGetAwardView.h"
#include "game/camp/view/mine/CampMineLogView.h"
#include "game/tip/PropsGrid.h"
#include "game/props/model/vo/PropsBaseVo.h"
#include "support/BusRecorder.h"

// Gives the assist type as its number, the form of the 5 in the expected line CAMP_ASSIST_REQUEST
// 5 9, where 9 is the log. The recorder parameter is not read.
inline std::string busText(const BusRecorder&, CampConst::AssistPlayType type) {
    return std::to_string(static_cast<int>(type));
}

namespace {

using namespace minetest;

struct MineLogs : MineWire {
    BusRecorder ear{t.bus(),
                    Event::CAMP_ASSIST_REQUEST,
                    Event::CAMP_MINE_TAKE_BACK,
                    Event::CAMP_MINE_GET_AWARD,
                    Event::OPEN_CAMP_MINE_VIEW,
                    Event::OPEN_CAMP_MINE_PICKAX_VIEW};

    // The id doubles as the age of the log: its time is kNow - id, so a smaller id is newer and
    // log 8 stands above log 9. An empty name leaves the one logRecord gave, p2 for id 2.
    M::pt_camp_mine_log log(int64_t id, int type, int camp = 2, const std::string& name = "") {
        // Pickaxe 2, rebirth level 0.
        M::pt_camp_mine_log r = logRecord(id, type, kNow - id, 2, 0);
        r.set_player_camp(camp);
        if (!name.empty()) {
            r.set_player_name(name);
        }
        return r;
    }
    CampMineLogView* openLog() {
        t.bus().dispatchEvent(Event::OPEN_CAMP_MINE_LOG_VIEW);
        t.frames(1);
        return dynamic_cast<CampMineLogView*>(t.ui().getOpenedUI("CampMineLogView"));
    }
    CampMineGetAwardView* openCollect() {
        t.bus().dispatchEvent(Event::OPEN_CAMP_MINE_GET_AWARD_VIEW);
        t.frames(1);
        return dynamic_cast<CampMineGetAwardView*>(t.ui().getOpenedUI("CampMineGetAwardView"));
    }
    // The mine information of a finished dig with pickaxe 2 whose log is `logId`.
    void finished(int state, int64_t digsLeft, int64_t logId) {
        M::SC_CAMP_MINE_INFO m;
        m.set_state(state);
        m.set_pick_level(2);
        m.set_mine_times(digsLeft);
        m.set_max_mine_times(3);
        // The tests pass 0 for a dig without a log, and the collect window then hides its log row.
        m.set_log_id(logId);
        wire.receive(m);
    }
    static engine::Widget::Ptr row(View& v, size_t i) { return v.getWidget<engine::GridView>("gv")->getCell(i); }
    // Reads a plain or a rich label below root. The name has to belong to one of these two kinds,
    // because the result of the last cast is used without a check.
    static std::string text(const engine::Widget::Ptr& root, const char* name) {
        auto w = root->seekByName(name);
        if (auto* l = dynamic_cast<engine::Label*>(w.get())) {
            return l->getText();
        }
        return dynamic_cast<engine::RichLabel*>(w.get())->getText();
    }
    static bool shown(const engine::Widget::Ptr& root, const char* name) { return root->seekByName(name)->isVisible(); }
};

TEST_F(MineLogs, EachLogTypeHasItsTextResultAndButtons) {
    // What a row of one log type should show. Rows with robbedOfOwn have beLootArea in place of a
    // result text, so their result id stays 0 and is not compared; sentMark is looked at only for
    // them.
    struct Case {
        int type;
        bool robbedOfOwn;
        bool sentMark;
        int64_t result;
    };
    const std::vector<Case> cases{{LogType::BeLoot, true, false, 0},        {LogType::Loot, false, false, 70112},
                                  {LogType::TakeBack, false, false, 70113}, {LogType::AssistTakeBack, false, false, 70113},
                                  {LogType::TimeOut, false, false, 60229},  {LogType::BeLootWasRequest, true, true, 0}};
    std::vector<M::pt_camp_mine_log> records;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Ids run from 1 upwards and a smaller id is newer, so the newest-first rows come out in
        // the order of the cases.
        records.push_back(log(static_cast<int64_t>(i + 1), cases[i].type));
    }
    logs(1, records);
    CampMineLogView* v = openLog();
    ASSERT_NE(v, nullptr);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.type);
        // Newest first: the log of the latest time is the first row.
        auto r = row(*v, i);
        ASSERT_NE(r, nullptr);
        ASSERT_EQ(mine().getLogList()[i]->getLogType(), c.type);
        EXPECT_EQ(shown(r, "beLootArea"), c.robbedOfOwn);
        EXPECT_EQ(shown(r, "labResult"), !c.robbedOfOwn);
        if (c.robbedOfOwn) {
            EXPECT_EQ(shown(r, "wasSendArea"), c.sentMark);
        } else {
            EXPECT_EQ(text(r, "labResult"), LanguageUtil::getLanguage(c.result));
        }
        const std::string des = text(r, "labDes");
        // Only the Loot row takes text 70108; the five others take 70110. Both texts are searched
        // for in each row, so a description holding both fails.
        const bool someone = c.type == LogType::Loot;
        EXPECT_EQ(des.find(LanguageUtil::getLanguage(70108)) != std::string::npos, someone) << des;
        EXPECT_EQ(des.find(LanguageUtil::getLanguage(70110)) != std::string::npos, !someone) << des;
        EXPECT_EQ(text(r, "labType"), LanguageUtil::getLanguage(70111));
        // Pickaxe 2's first rob award at the log's rebirth level 0.
        EXPECT_EQ(text(r, "labNum"), "x45");
    }
}

TEST_F(MineLogs, TheFactionPrefixShowsForTheThreeFactionsAndNamesShowAsWritten) {
    // Faction 1 has a prefix, while 7 lies outside the three factions and its text starts with the
    // name. Log 1 is the newer one and so row 0.
    logs(1, {log(1, LogType::BeLoot, 1, "<font color='#00ff00'>x</font>"), log(2, LogType::BeLoot, 7)});
    CampMineLogView* v = openLog();
    ASSERT_NE(v, nullptr);
    const std::string withCamp = text(row(*v, 0), "labDes");
    EXPECT_EQ(withCamp.rfind("<font color = '#f98c68'>" + LanguageUtil::getLanguage(70147) + "</font>", 0), 0u)
        << withCamp;
    EXPECT_EQ(withCamp.find("<font color='#00ff00'>"), std::string::npos) << "the name is no markup: " << withCamp;
    // The description carries markup of its own, so the bracket from the name has to arrive
    // escaped; otherwise the name could recolour the line.
    EXPECT_NE(withCamp.find("&lt;font"), std::string::npos) << withCamp;
    const std::string noCamp = text(row(*v, 1), "labDes");
    EXPECT_EQ(noCamp.rfind("<font color = '#ff8604'>p2</font>", 0), 0u) << noCamp;
}

TEST_F(MineLogs, FindHelpAsksOnceTakeBackLeavesAndOpeningClearsTheReminder) {
    mine().setMainLogRemindParam(5);
    CampMineLogView* v = openLog();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(mine().getMainLogRemindParam(), nullptr);
    EXPECT_TRUE(v->getWidget("noArea")->isVisible()) << "an empty list";
    EXPECT_FALSE(v->getWidget("gv")->isVisible());

    // Arrives while the window is open, which must swap the empty notice for the list. Log 8
    // already has a request out and answers with a toast alone; log 9 in the second row sends one.
    logs(1, {log(8, LogType::BeLootWasRequest), log(9, LogType::BeLoot)});
    EXPECT_FALSE(v->getWidget("noArea")->isVisible());
    t.tap(*row(*v, 0)->seekByName("btnFindHelp"));
    ASSERT_FALSE(t.toasts().empty());
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(60230));
    EXPECT_TRUE(ear.only("CAMP_ASSIST_REQUEST").empty());
    t.tap(*row(*v, 1)->seekByName("btnFindHelp"));
    EXPECT_EQ(ear.only("CAMP_ASSIST_REQUEST"), std::vector<std::string>{"CAMP_ASSIST_REQUEST 5 9"});
    EXPECT_NE(t.ui().getOpenedUI("CampMineLogView"), nullptr) << "the window stays";

    // The rows are read at the press: after a new list the same row acts on its new log.
    logs(1, {log(5, LogType::BeLoot)});
    // Log 5 has the time kNow - 5, later than those of 8 and 9, so it takes the first row.
    ASSERT_EQ(mine().getLogList().front()->getId(), 5);
    t.tap(*row(*v, 0)->seekByName("btnGetBack"));
    EXPECT_EQ(ear.only("CAMP_MINE_TAKE_BACK"), std::vector<std::string>{"CAMP_MINE_TAKE_BACK 5"});
    t.advance(1.0);
    EXPECT_EQ(t.ui().getOpenedUI("CampMineLogView"), nullptr);
}

// Both windows, opened again from the cache, press their rows as at the first opening.
TEST_F(MineLogs, TheRowButtonsActAtEveryOpening) {
    // Log 30 is in the list and is also the log of the finished dig, so both windows act on the
    // same record.
    logs(1, {log(30, LogType::BeLoot)});
    finished(State::BeLoot, 1, 30);
    CampMineLogView* firstLog = nullptr;
    CampMineGetAwardView* firstCollect = nullptr;
    // The first pass keeps the window pointers and the two others must get the same ones back.
    // Comparing with a list of exactly one line catches a button that lost its handler as well as
    // one that gained a second.
    for (int opening : {1, 2, 3}) {
        SCOPED_TRACE(opening);
        CampMineLogView* lv = openLog();
        ASSERT_NE(lv, nullptr);
        CampMineGetAwardView* cv = openCollect();
        ASSERT_NE(cv, nullptr);
        if (opening == 1) {
            firstLog = lv;
            firstCollect = cv;
        } else {
            ASSERT_EQ(lv, firstLog) << "the cached log window";
            ASSERT_EQ(cv, firstCollect) << "the cached collect window";
        }
        ear.clear();
        // The collect window stands over the log window: its row first.
        const auto collectRow = cv->getWidget("logItem");
        t.tap(*collectRow->seekByName("btnFindHelp"));
        EXPECT_EQ(ear.only("CAMP_ASSIST_REQUEST"), std::vector<std::string>{"CAMP_ASSIST_REQUEST 5 30"});
        EXPECT_TRUE(t.ui().isOpened("CampMineGetAwardView")) << "asking for help keeps the window";
        t.tap(*collectRow->seekByName("btnGetBack"));
        EXPECT_EQ(ear.only("CAMP_MINE_TAKE_BACK"), std::vector<std::string>{"CAMP_MINE_TAKE_BACK 30"});
        t.advance(1.0);
        EXPECT_FALSE(t.ui().isOpened("CampMineGetAwardView")) << "taking back closes it";

        // The collect window's presses left the same lines behind; without clearing them the
        // single line expected from the log row would not match.
        ear.clear();
        t.tap(*row(*lv, 0)->seekByName("btnFindHelp"));
        EXPECT_EQ(ear.only("CAMP_ASSIST_REQUEST"), std::vector<std::string>{"CAMP_ASSIST_REQUEST 5 30"});
        t.tap(*row(*lv, 0)->seekByName("btnGetBack"));
        EXPECT_EQ(ear.only("CAMP_MINE_TAKE_BACK"), std::vector<std::string>{"CAMP_MINE_TAKE_BACK 30"});
        t.advance(1.0);
        EXPECT_FALSE(t.ui().isOpened("CampMineLogView"));
    }
}

// Three finished digs in turn. After a robbery the pickaxe 2 award is 90, unrobbed it is 135; the
// difference of 45 is the x45 that the log rows show.
TEST_F(MineLogs, TheCollectWindowShowsWhatIsLeftAndOpensTheNextDigWhenDigsAreLeft) {
    logs(1, {log(30, LogType::BeLoot)});
    finished(State::BeLoot, 1, 30);
    CampMineGetAwardView* v = openCollect();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->getWidget("propsItem2")->isVisible());
    const PropsGrid* first = PropsGrid::findItem(*v->getWidget("propsItem1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getLblNum()->getText(), "90") << "pickaxe 2's `get` award";
    EXPECT_TRUE(v->getWidget("logItem")->isVisible());
    EXPECT_FALSE(v->getWidget("labNoBeLoot")->isVisible());
    EXPECT_EQ(text(v->getWidget("btnGetAward"), "btnLab"), LanguageUtil::getLanguage(70323));
    // Take back sends the dig's own log, then closes.
    t.tap(*v->getWidget("logItem")->seekByName("btnGetBack"));
    EXPECT_EQ(ear.only("CAMP_MINE_TAKE_BACK"), std::vector<std::string>{"CAMP_MINE_TAKE_BACK 30"});
    t.advance(1.0);

    finished(State::DigOut, 0, 0);
    v = openCollect();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(PropsGrid::findItem(*v->getWidget("propsItem1"))->getLblNum()->getText(), "135") << "`harvest`";
    EXPECT_FALSE(v->getWidget("logItem")->isVisible());
    EXPECT_TRUE(v->getWidget("labNoBeLoot")->isVisible());
    EXPECT_EQ(v->getWidget<engine::Label>("labNoBeLoot")->getText(), LanguageUtil::getLanguage(23106));
    EXPECT_EQ(text(v->getWidget("btnGetAward"), "btnLab"), LanguageUtil::getLanguage(29013));
    t.tap(*v->getWidget("btnGetAward"));
    EXPECT_EQ(ear.only("CAMP_MINE_GET_AWARD").size(), 1u);
    // The filter text is the common start of the mine view and pickaxe view events, so one check
    // covers both.
    EXPECT_TRUE(ear.only("OPEN_CAMP_MINE_").empty()) << "no digs left: only the window closes";

    finished(State::DigOut, 2, 0);
    v = openCollect();
    ASSERT_NE(v, nullptr);
    ear.clear();
    t.tap(*v->getWidget("btnGetAward"));
    // The order counts: the award is asked for first, then the mine window is opened and the
    // pickaxe window after it.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CAMP_MINE_GET_AWARD", "OPEN_CAMP_MINE_VIEW",
                                                   "OPEN_CAMP_MINE_PICKAX_VIEW"}));
}

} // namespace
