/*
 * Feeds the arena model with server messages and direct setter calls, then checks what it stores
 * and which events it sends. The fixture tests hand in a panel through info(), or a message
 * through wire.receive(), and read the result back from arena(). Events are compared as text lines
 * collected by BusRecorder objects. A recorder holds only what is sent after its construction, so
 * the place where a test declares it decides what is counted. The last test needs no messages and
 * checks the tab list of the constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asyn_one_vs_one/AsynWire.h"
#include "PropsProtocol.pb.h"
#include "core/utils/LanguageUtil.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/props/PropsConst.h"

namespace {

using namespace asyntest;

// The start of each recorded main-menu line for this function; a test appends " true" or " false"
// for the state sent.
const std::string kHud = "SET_MAIN_MENU_REDPOINTS_STATE " + std::to_string(ModuleOpenConst::FunctionId::AsynOneVsOne);

struct ArenaModel : AsynWire {
    // Plays the server's answer to a claim. The index is a row of the first-rank table, not a
    // rank: rank 5 reaches rows 2 to 6.
    void claimRank(int64_t index) {
        P::SC_LX_1V1_GET_RANK_AWARD m;
        m.set_index(index);
        wire.receive(m);
    }
};

TEST_F(ArenaModel, NothingIsLitBeforeTheFirstPanel) {
    BusRecorder hud{t.bus(), Event::SET_MAIN_MENU_REDPOINTS_STATE};
    // A flag that was never stored reads as false, and reading it sends nothing.
    for (Flag k : {Flag::Count, Flag::Report, Flag::Rank, Flag::Reward}) {
        EXPECT_FALSE(arena().getFlagValue(k));
    }
    EXPECT_EQ(arena().getPanelVo(), nullptr);
    EXPECT_EQ(arena().getWeekAttendNum(), 0);
    EXPECT_EQ(arena().getDayAttendNum(), 0);
    EXPECT_TRUE(hud.lines.empty());
}

TEST_F(ArenaModel, AFirstFalseIsStoredAndToldOnce) {
    BusRecorder hud{t.bus(), Event::SET_MAIN_MENU_REDPOINTS_STATE};
    BusRecorder changes{arena(), Manager::LocalEvent::FLAG_VALUE_CHANGE};
    // Never stored and stored as false are different states: the first false counts as a change
    // and is sent, the second equals the stored value and stays silent.
    arena().setFlagValue(Flag::Count, false);
    arena().setFlagValue(Flag::Count, false);
    EXPECT_EQ(changes.lines, (std::vector<std::string>{"FLAG_VALUE_CHANGE 1"}));
    EXPECT_EQ(hud.lines, (std::vector<std::string>{kHud + " false"}));
}

TEST_F(ArenaModel, TheRankPointGoesOutWithTheLastClaim) {
    info(Panel().rank(5));
    EXPECT_TRUE(arena().getFlagValue(Flag::Rank)) << "rows 2 to 6 reached";
    BusRecorder changes{arena(), Manager::LocalEvent::FLAG_VALUE_CHANGE, Manager::LocalEvent::RANK_AWARD_UPDATE};
    // Rank 5 misses only row 1. After these four claims row 6 is still open, so the flag has to
    // stay on.
    for (int64_t row : {2, 3, 4, 5}) {
        claimRank(row);
    }
    EXPECT_TRUE(arena().getFlagValue(Flag::Rank));
    claimRank(6);
    EXPECT_FALSE(arena().getFlagValue(Flag::Rank));
    // Five claims give five award updates but a single flag line, sent when the flag turns from
    // true to false.
    EXPECT_EQ(changes.only("FLAG_VALUE_CHANGE"), (std::vector<std::string>{"FLAG_VALUE_CHANGE 3"}));
    EXPECT_EQ(changes.only("RANK_AWARD_UPDATE").size(), 5u);
    changes.clear();
    claimRank(6);
    EXPECT_TRUE(changes.lines.empty()) << "a repeated index";
    EXPECT_EQ(arena().getPanelVo()->getFirstAwards(), (std::vector<int64_t>{2, 3, 4, 5, 6}));
}

TEST_F(ArenaModel, TheChestsCountTodaysFightsOnly) {
    const struct {
        int today;
        int week;
        std::vector<int64_t> claimed;
        bool reward;
    } cases[] = {{3, 0, {}, true}, {2, 40, {}, false}, {3, 40, {1}, false}, {5, 0, {1}, true}, {0, 0, {}, false}};
    for (const auto& c : cases) {
        // Every case replaces the panel of the one before, so the flag must go off as well as on.
        // Three fights today with chest 1 claimed leave nothing to take; with five fights a
        // further chest is open.
        info(Panel().today(c.today).week(c.week).attendAwards(c.claimed));
        EXPECT_EQ(arena().getFlagValue(Flag::Reward), c.reward) << c.today << " today, " << c.week << " this week";
        EXPECT_EQ(arena().getWeekAttendNum(), c.week);
    }
}

TEST_F(ArenaModel, TheCountPointIsTheFreeAttemptsAlone) {
    PropsProtocol::pt_bag_props ticket;
    ticket.set_id(1);
    ticket.set_tid(AsynOneVeOneConst::ITEM_TID);
    ticket.set_count(2);
    EXPECT_FALSE(arena().checkHasFightItem());
    t.module<BagManager>().parseDataMsg(PropsConst::BagType::BAG_TYPE_BAG, 100, {ticket});
    ASSERT_TRUE(arena().checkHasFightItem());
    // The ticket stays in the bag through all four cases, so the false at 0 attempts shows that
    // owning one does not light the flag. A negative number counts as no attempts.
    const struct {
        int remain;
        bool count;
    } cases[] = {{3, true}, {0, false}, {1, true}, {-1, false}};
    for (const auto& c : cases) {
        info(Panel().remain(c.remain));
        EXPECT_EQ(arena().getFlagValue(Flag::Count), c.count) << c.remain;
    }
}

TEST_F(ArenaModel, AnEqualPanelRefreshesTheWindowsButNotTheRedPoints) {
    BusRecorder hud{t.bus(), Event::SET_MAIN_MENU_REDPOINTS_STATE};
    BusRecorder ear{arena(), Manager::LocalEvent::PANEL_INFO, Manager::LocalEvent::FLAG_VALUE_CHANGE};
    info(Panel().rank(5).today(3));
    const std::shared_ptr<AsynOneVsOnePanelVo> held = arena().getPanelVo();
    // Counts taken after the first panel serve as the baseline for the equal second one.
    const size_t flagLines = ear.only("FLAG_VALUE_CHANGE").size();
    const size_t hudLines = hud.lines.size();
    EXPECT_EQ(flagLines, 3u) << "Count, Rank and Reward stored the first time";
    info(Panel().rank(5).today(3));
    EXPECT_EQ(ear.only("FLAG_VALUE_CHANGE").size(), flagLines);
    EXPECT_EQ(hud.lines.size(), hudLines);
    EXPECT_EQ(ear.only("PANEL_INFO").size(), 2u);
    EXPECT_EQ(arena().getPanelVo(), held) << "one panel object, rewritten";
    // Whoever keeps the pointer sees the new rank without fetching the panel again.
    info(Panel().rank(8));
    EXPECT_EQ(held->getRank(), 8);
}

TEST_F(ArenaModel, BeingChallengedTwiceLightsTheReportPointOnce) {
    BusRecorder hud{t.bus(), Event::SET_MAIN_MENU_REDPOINTS_STATE};
    BusRecorder changes{arena(), Manager::LocalEvent::FLAG_VALUE_CHANGE};
    // The first message stores true for Report; the second brings an equal value, which is not
    // sent again.
    wire.receive(P::SC_LX_1V1_BE_CHANGE());
    wire.receive(P::SC_LX_1V1_BE_CHANGE());
    EXPECT_EQ(changes.lines, (std::vector<std::string>{"FLAG_VALUE_CHANGE 2"}));
    EXPECT_EQ(hud.lines, (std::vector<std::string>{kHud + " true"}));
    EXPECT_EQ(arena().getPanelVo(), nullptr) << "needs no panel";
}

TEST_F(ArenaModel, ClearForgetsTheSessionButKeepsCountsAndTables) {
    info(Panel().rank(5).today(3).week(12));
    wire.receive(P::SC_LX_1V1_BE_CHANGE());
    arena().setOpenFunID(4);
    arena().setIsClickContinueFight(true);
    arena().setFightStart(true);
    arena().setEndTime(99);
    // Declared after the setup calls, so that these recorders hear clear() alone.
    BusRecorder hud{t.bus(), Event::SET_MAIN_MENU_REDPOINTS_STATE};
    BusRecorder ear{arena(), Manager::LocalEvent::FLAG_VALUE_CHANGE, Manager::LocalEvent::PANEL_INFO};
    arena().clear();
    EXPECT_TRUE(hud.lines.empty());
    EXPECT_TRUE(ear.lines.empty());
    for (Flag k : {Flag::Count, Flag::Report, Flag::Rank, Flag::Reward}) {
        EXPECT_FALSE(arena().getFlagValue(k));
    }
    EXPECT_EQ(arena().getPanelVo(), nullptr);
    EXPECT_FALSE(arena().getOpenFunID().has_value());
    EXPECT_FALSE(arena().getIsClickContinueFight());
    EXPECT_FALSE(arena().getFightStart());
    // The week count still reads 12 while the panel pointer is null, so it does not depend on the
    // panel object.
    EXPECT_EQ(arena().getWeekAttendNum(), 12);
    EXPECT_EQ(arena().getEndTime(), 99);
    EXPECT_EQ(arena().getFirstRankVoList().size(), 6u);
    // The empty store tells the next value whatever it is.
    arena().setFlagValue(Flag::Report, false);
    EXPECT_EQ(hud.lines, (std::vector<std::string>{kHud + " false"}));
}

TEST(AsynOneVsOneConst, TheRankWindowTabsComeInTheirShowOrder) {
    ClientFixture t{Start::NoWindows};
    const std::vector<TabEntry> tabs = AsynOneVeOneConst::getAwardRankTabShowList();
    std::vector<int64_t> types;
    for (const TabEntry& e : tabs) {
        types.push_back(e.type);
    }
    // A tab's place is not its type: type 6 stands fifth and type 5 last.
    EXPECT_EQ(types, (std::vector<int64_t>{1, 2, 3, 4, 6, 5}));
    EXPECT_EQ(tabs[4].viewName, "LocalRankView");
    EXPECT_EQ(tabs[5].viewName, "CampRankView");
    EXPECT_EQ(tabs[4].tabLabel, LanguageUtil::getLanguage(10372));
    EXPECT_EQ(tabs[0].tabLabel, LanguageUtil::getLanguage(10647));
}

} // namespace
