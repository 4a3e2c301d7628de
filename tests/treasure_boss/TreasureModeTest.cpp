/*
 * Drives the treasure boss manager and its controller through table configs, bag items, role
 * changes and server replies, then reads the result from red points, recorded events and sent
 * packets. The TreasureDesk fixture supplies the inputs (give, counters, trace, receive) and two
 * records: wire for outgoing packets and ear for the scene-side calls. Its set-up has already
 * unlocked the function, so tests start with a computed max floor of 2 and watch what changes from
 * there. Timed behaviour runs on the fixture's clock, moved by t.advance.
 */
#include <gtest/gtest.h>

#include "core/global/ConfigManager.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "game/boss/model/BossManager.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/singleBoss/TreasureBossController.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/Alert.h"
#include "support/BusRecorder.h"
#include "treasure_boss/TreasureDesk.h"

namespace {

using namespace treasuretest;
using E = TreasureBossManager::LocalEvent;
constexpr int64_t kFunction = ModuleOpenConst::FunctionId::TreasureBoss;
constexpr int kNewKey = NewOpenTipManager::NewKey::NewTreasureBoss;

// Reads the state the main menu holds, which can differ from the manager's own red states: a later
// counter reply can light level 50 while the menu stays dark.
bool menuLit(ClientFixture& t) { return t.module<MainMenuManager>().getMainMenuRedPointState(kFunction); }

TEST_F(TreasureDesk, TheTableGivesTheLevelsAscendingWithTheirTwoBosses) {
    EXPECT_EQ(treasure().getBossLevelList(), (std::vector<int>{50, 70, 90}));
    const auto& level = treasure().getBossListByLevel(70);
    ASSERT_EQ(level.size(), 2u);
    EXPECT_EQ(level[0]->getBossTid(), 21);
    EXPECT_EQ(level[1]->getType(), 2);
    const TreasureBossBaseVo* vo = treasure().getBossData(12);
    ASSERT_NE(vo, nullptr);
    EXPECT_EQ(vo->getItemTid(), 250102);
    EXPECT_EQ(vo->getCallNeedCount(), 2);
    EXPECT_EQ(vo->getTenTimesAwardTid(), 250202);
    EXPECT_EQ(vo->getZsLevel(), 0);
    // The two lookups miss differently: an unknown boss id gives null, which callers must test,
    // while an unknown level gives an empty list that can be walked as it is.
    EXPECT_EQ(treasure().getBossData(99), nullptr);
    EXPECT_TRUE(treasure().getBossListByLevel(60).empty());
}

TEST_F(TreasureDesk, TheDropListsComeFromTheirPackagesAndTheOwnCareerPart) {
    auto tids = [](const BossBaseVo::PropsList& list) {
        std::vector<int64_t> out;
        for (const auto& item : list) {
            out.push_back(item->getTid());
        }
        return out;
    };
    t.module<RoleManager>().getRoleBaseVo().setCareer(2);
    const TreasureBossBaseVo& vo = *treasure().getBossData(11);
    // Package 250301: three items of every career, then a warrior's helmet; 250401 shows two.
    EXPECT_EQ(tids(vo.getShowDropList()), (std::vector<int64_t>{100001, 800003}));
    // The full list keeps the helmet 302140100 for career 2, and the own-career list below drops
    // it. After the switch to career 1 the same vo includes it, so that list follows the role's
    // current career.
    EXPECT_EQ(tids(vo.getAllDropList()), (std::vector<int64_t>{100001, 10016, 800003, 302140100}));
    EXPECT_EQ(tids(vo.getDropsList()), (std::vector<int64_t>{100001, 10016, 800003}));
    // Through the base, as the hub's drop window asks.
    const BossBaseVo& base = vo;
    EXPECT_EQ(tids(base.getAllDropList()), tids(vo.getAllDropList()));
    EXPECT_EQ(tids(base.getSelfCareerAllDropList()), tids(vo.getDropsList()));
    // Each career has its own list.
    t.module<RoleManager>().getRoleBaseVo().setCareer(1);
    EXPECT_EQ(tids(vo.getDropsList()), (std::vector<int64_t>{100001, 10016, 800003, 302140100}));
}

TEST_F(TreasureDesk, AnEmptyTableSelectsOneAndLightsOnlyTheNewFlag) {
    // Parsing again replaces the set-up's table instead of adding to it, so the levels 50, 70 and
    // 90 are gone afterwards.
    treasure().parseConfig(ConfigManager::getConfig("test_one_piece_empty"));
    EXPECT_TRUE(treasure().getBossLevelList().empty());
    EXPECT_EQ(treasure().getDefaultSelectIndex(), 1);
    treasure().checkAllRedPoint();
    // Despite its name this is an action as well: it pushes the computed state to the main menu,
    // which menuLit then reads.
    treasure().isMenuRedPoint();
    EXPECT_FALSE(treasure().getHasRedPoint());
    EXPECT_FALSE(menuLit(t));
    t.module<NewOpenTipManager>().setFlagValue(kNewKey, true);
    treasure().isMenuRedPoint();
    EXPECT_TRUE(menuLit(t));
}

TEST_F(TreasureDesk, ARoleBelowEveryBossKeepsTheMaxFloorAndTheStoredSelection) {
    // The unlock in the set-up computed the max floor of the test table.
    const int before = treasure().getMaxFloorCanFight();
    ASSERT_EQ(before, 2);
    treasure().parseConfig(ConfigManager::getConfig("test_one_piece_high"));
    // Holding a call item makes no difference here: with no level allowed, the walk finds no
    // candidate and the index stays 1.
    give(250101, 1);
    EXPECT_EQ(treasure().getDefaultSelectIndex(true), 1);
    EXPECT_EQ(treasure().getMaxFloorCanFight(), before);
    treasure().setSelectIndex(1);
    EXPECT_EQ(treasure().getDefaultSelectIndex(true), 1) << "a fresh walk falls back to the stored selection";
    EXPECT_EQ(treasure().getMaxFloorCanFight(), before);
    EXPECT_FALSE(treasure().getCanFight());
}

TEST_F(TreasureDesk, TheDefaultSelectionPrefersTheHighestCallableLevel) {
    BusRecorder rec(treasure(), E::BOSS_FLOOR_UPDATE);
    // Rebirth 1 allows 50 and 70; nothing callable: the highest allowed.
    EXPECT_EQ(treasure().getDefaultSelectIndex(), 2);
    EXPECT_EQ(treasure().getMaxFloorCanFight(), 2);
    EXPECT_TRUE(rec.lines.empty()) << "the first computation marks nothing new";
    EXPECT_FALSE(t.module<NewOpenTipManager>().getFlagValue(kNewKey));
    // Item 250101 calls boss 11 of level 50. That makes position 1 callable, and it beats the
    // higher position 2, which is allowed but has no items.
    give(250101, 1);
    EXPECT_EQ(treasure().getDefaultSelectIndex(true), 1) << "the callable level wins";
    treasure().setSelectIndex(2);
    EXPECT_EQ(treasure().getDefaultSelectIndex(), 2) << "a stored selection stands unless fresh";
    // A rebirth that opens level 90 moves the max floor and marks the function new.
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    EXPECT_EQ(treasure().getMaxFloorCanFight(), 3);
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"BOSS_FLOOR_UPDATE"}));
    EXPECT_TRUE(t.module<NewOpenTipManager>().getFlagValue(kNewKey));
    // getRedState takes the level itself, 90, and not its position 3 in the list.
    EXPECT_TRUE(treasure().getRedState(90)) << "the max floor carries the new mark";
    EXPECT_FALSE(treasure().getRedState(70));
}

TEST_F(TreasureDesk, ACounterOfTenLightsTheMenuTheLevelAndTheGift) {
    struct Row {
        int64_t count;
        bool lit;
    };
    for (const Row& r : {Row{9, false}, Row{10, true}, Row{12, true}}) {
        SCOPED_TRACE(r.count);
        counters({{21, r.count}});
        // The menu has to be pushed by hand in this loop, because counter replies after the first
        // leave it as it was.
        treasure().isMenuRedPoint();
        EXPECT_EQ(menuLit(t), r.lit);
        EXPECT_EQ(treasure().getRedState(70), r.lit);
        EXPECT_FALSE(treasure().getRedState(50));
        EXPECT_EQ(treasure().isCanGetPoint(), r.lit);
        EXPECT_EQ(treasure().getHasRedPoint(false), r.lit);
        EXPECT_EQ(treasure().getBossConter(21), r.count);
    }
    // A counter of a boss the table lacks stays but marks no level.
    counters({{99, 10}});
    EXPECT_EQ(treasure().getBossConter(99), 10);
    EXPECT_FALSE(treasure().getHasRedPoint(false));
}

TEST_F(TreasureDesk, OnlyTheFirstReplyAfterARestartSetsTheMenuPoint) {
    // An empty reply still counts as the first one, so it uses up the single chance to set the
    // menu point.
    counters({});
    EXPECT_FALSE(menuLit(t));
    counters({{11, 10}});
    EXPECT_FALSE(menuLit(t)) << "later replies leave the menu point";
    EXPECT_TRUE(treasure().getRedState(50));
}

TEST_F(TreasureDesk, CallItemsMarkTheLevelAndTheCanFightFlag) {
    BusRecorder rec(treasure(), E::CanFightStateChange);
    // Boss 12 needs two of item 250102 per call. One item leaves the flag down, and the second
    // give raises the total to the required two.
    give(250102, 1);
    EXPECT_FALSE(treasure().getCanFight()) << "the advanced boss needs two";
    EXPECT_FALSE(menuLit(t));
    give(250102, 1);
    EXPECT_TRUE(treasure().getCanFight());
    EXPECT_TRUE(menuLit(t));
    EXPECT_TRUE(treasure().getRedState(50));
    // Level 90 needs rebirth 2: its items light nothing.
    give(250121, 5);
    EXPECT_FALSE(treasure().getRedState(90));
    // Each check lowers the flag silently first, so each one that finds a callable boss says so.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"CanFightStateChange", "CanFightStateChange"}));
}

TEST_F(TreasureDesk, WhileLockedBagAndRebirthChangesDoNothing) {
    t.module<ModuleOpenManager>().setModuleOpen(kFunction, false);
    // The bag and the role do take these changes; the manager just does not react while locked.
    // That is why the unlock below finds three items and rebirth 2 waiting and raises both the
    // flag and the floor.
    give(250101, 3);
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    EXPECT_FALSE(treasure().getCanFight());
    EXPECT_FALSE(menuLit(t));
    EXPECT_EQ(treasure().getMaxFloorCanFight(), 2) << "as the set-up's unlock left it";
    // The unlock runs the full check.
    t.module<ModuleOpenManager>().setModuleOpen(kFunction, true);
    EXPECT_TRUE(treasure().getCanFight());
    EXPECT_TRUE(menuLit(t));
    EXPECT_EQ(treasure().getMaxFloorCanFight(), 3);
}

TEST_F(TreasureDesk, TheEndOfTheBossesCountsTheExitDownAndNewBossesStopIt) {
    trace(11, 3, 0);
    EXPECT_TRUE(ear.exits.empty()) << "an unended trace raises nothing";
    trace(11, 4, 1);
    trace(11, 4, 1);
    ASSERT_EQ(ear.exits.size(), 2u) << "a second end restarts the countdown";
    for (const auto& exit : ear.exits) {
        ASSERT_TRUE(exit.has_value());
        EXPECT_EQ(exit->time, 15);
        EXPECT_TRUE(bool(exit->callBack));
    }
    // An unended trace after an end means bosses are alive again. The exit is raised once more
    // without time or callback, which takes the running countdown off the button.
    trace(11, 5, 0);
    ASSERT_EQ(ear.exits.size(), 3u);
    ASSERT_TRUE(ear.exits.back().has_value());
    EXPECT_FALSE(ear.exits.back()->time.has_value()) << "the exit button drops its countdown";
    EXPECT_FALSE(bool(ear.exits.back()->callBack));
    // The trace carries the boss's count too, so the counter moves without a separate counter
    // reply.
    EXPECT_EQ(treasure().getBossConter(11), 5);
    // With no countdown left to stop, a further unended trace raises nothing and the record stays
    // at three.
    trace(11, 6, 0);
    EXPECT_EQ(ear.exits.size(), 3u);
}

TEST_F(TreasureDesk, TheResultIsAskedForOncePerEndedTrace) {
    trace(11, 4, 1);
    // The countdown running out and the exit button share one request: after the callback has
    // asked, both button presses are swallowed and the total stays 1.
    ear.exits.back()->callBack();
    ctrl().onExitBossHandler();
    ctrl().onExitBossHandler();
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT>(), 1u);
    EXPECT_EQ(t.module<Alert>().shown(), nullptr) << "an ended trace asks nothing before leaving";
    // New bosses called: once they are down the result may be asked for again.
    trace(11, 5, 0);
    trace(11, 6, 1);
    ctrl().onExitBossHandler();
    ear.exits.back()->callBack();
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT>(), 2u);
}

TEST_F(TreasureDesk, LeavingBeforeTheEndAsksFirst) {
    trace(11, 4, 0);
    ctrl().onExitBossHandler();
    ASSERT_NE(t.module<Alert>().shown(), nullptr);
    // Declining sends nothing and leaves the visit intact, so the next press can ask again and a
    // yes then sends the request.
    t.module<Alert>().pressNo();
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT>(), 0u);
    ctrl().onExitBossHandler();
    t.module<Alert>().pressYes();
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT>(), 1u);
}

TEST_F(TreasureDesk, AutoBattleStartsTwoSecondsAfterEnteringAndTheCountdownOnlyAfterASceneChange) {
    struct Row {
        const char* what;
        std::optional<SceneConst::SceneType> pre;
        size_t countdowns;
    };
    for (const Row& r : {Row{"login inside the scene", std::nullopt, 0}, Row{"from a field", SceneConst::SceneType::Normal, 1}}) {
        SCOPED_TRACE(r.what);
        // The record is emptied for each row because the checks below compare exact sizes and
        // counts.
        ear = Ear{};
        ctrl().enterBoss(r.pre);
        ASSERT_EQ(ear.exits.size(), 1u);
        EXPECT_FALSE(ear.exits[0].has_value()) << "no exit countdown while fighting";
        // 1.9 and then 0.2 seconds step across the two-second mark, showing that the start comes
        // neither early nor late.
        t.advance(1.9);
        EXPECT_EQ(ear.autoFights, 0);
        t.advance(0.2);
        EXPECT_EQ(ear.autoFights, 1);
        ASSERT_TRUE(ear.lastFight.has_value());
        EXPECT_EQ(ear.lastFight->xPos, TreasureBossController::kFightX);
        EXPECT_EQ(ear.lastFight->yPos, TreasureBossController::kFightY);
        EXPECT_TRUE(ear.lastFight->isSprintMove);
        EXPECT_EQ(ear.countdowns.size(), r.countdowns);
        if (r.countdowns != 0) {
            EXPECT_EQ(ear.countdowns[0], 3);
            // Comparing with a filled optional proves that a call arrived carrying false; an unset
            // record would not match.
            EXPECT_EQ(ear.lastLock, std::optional<bool>(false));
        }
        t.advance(3);
        EXPECT_EQ(ear.autoFights, 1) << "one call";
    }
}

TEST_F(TreasureDesk, LeavingBeforeTwoSecondsCancelsAutoBattle) {
    // Selection and trace are filled first, so finding them empty later shows that exitBoss
    // cleared them.
    treasure().setSelectIndex(2);
    trace(11, 4, 1);
    ctrl().enterBoss(SceneConst::SceneType::Normal);
    t.advance(1.0);
    ctrl().exitBoss();
    t.advance(2.0);
    EXPECT_EQ(ear.autoFights, 0);
    EXPECT_FALSE(ctrl().isStartFightPending());
    EXPECT_FALSE(treasure().getSelectIndex().has_value());
    EXPECT_FALSE(treasure().getTraceData().has_value());
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_INFO>(), 1u) << "fresh counters";
}

TEST_F(TreasureDesk, ARestartForgetsTheVisitAndSetsTheMenuPointFromTheNextReply) {
    // This uses up the first-reply chance, so the menu lighting after the restart proves that the
    // restart gave it back.
    counters({});
    trace(11, 4, 1);
    // The first of the two result requests counted at the end. Without the restart and the new
    // trace, a second one for the same ended visit would be held back.
    ctrl().reqResultAwardList();
    ctrl().enterBoss(SceneConst::SceneType::Normal);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(ctrl().isStartFightPending());
    EXPECT_FALSE(treasure().getTraceData().has_value());
    t.advance(3.0);
    EXPECT_EQ(ear.autoFights, 0);
    counters({{11, 10}});
    EXPECT_TRUE(menuLit(t)) << "the first reply after the restart sets the menu point";
    // A new visit may ask for its result again.
    trace(11, 5, 1);
    ctrl().reqResultAwardList();
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_RESULT>(), 2u);
    // The rebirth listener stands again on the role's record.
    give(250121, 1);
    t.module<RoleManager>().getRoleBaseVo().setZhuanShengLevel(2);
    EXPECT_EQ(treasure().getMaxFloorCanFight(), 3);
}

TEST_F(TreasureDesk, AnEmptyAwardListLeavesWithoutTheWindow) {
    // With nothing to show there is no window whose button could leave, so the controller sends
    // the leave request itself.
    receive(P::SC_DUP_TREASURE_HUNTING_GROUND_GET_RESULT{});
    EXPECT_EQ(wire->sent<P::CS_DUP_TREASURE_HUNTING_GROUND_LEAVE>(), 1u);
    EXPECT_FALSE(t.ui().isOpened(TreasureBossController::kResultView));
}

TEST_F(TreasureDesk, TheWindowsRequestsBecomePackets) {
    // The windows raise these events on the manager and the controller turns them into packets, so
    // the windows need no access to the wire. Boss id and call count must arrive unchanged.
    treasure().dispatchEvent(E::ReqEnterFight, int64_t(21), 5);
    treasure().dispatchEvent(E::ReqGetTenAward, int64_t(22));
    treasure().dispatchEvent(E::ReqCallBoss, 1);
    const auto enter = wire->sentOf<P::CS_DUP_TREASURE_HUNTING_GROUND_ENTER_REQUEST>();
    ASSERT_EQ(enter.size(), 1u);
    EXPECT_EQ(enter[0].bosstid(), 21);
    EXPECT_EQ(enter[0].times(), 5);
    const auto gift = wire->sentOf<P::CS_DUP_TREASURE_HUNTING_GROUND_GET_GIFT>();
    ASSERT_EQ(gift.size(), 1u);
    EXPECT_EQ(gift[0].bosstid(), 22);
    const auto add = wire->sentOf<P::CS_DUP_TREASURE_HUNTING_GROUND_ADD_MON>();
    ASSERT_EQ(add.size(), 1u);
    EXPECT_EQ(add[0].count(), 1);
}

} // namespace
