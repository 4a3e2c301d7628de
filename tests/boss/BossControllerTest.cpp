/*
 * Drives the boss controller through scene changes, bus events, server packets and the clock, and
 * checks what it passes on to the mode controllers, the alert box, the menu and the wire. The
 * desk's world-boss doubles write down the calls they get, and the tests compare those records.
 * Watches live in the boss manager while revival times live in the manager of each mode, so an
 * announcement needs both. Several tests build on the state left by their earlier steps, so the
 * order of the lines matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BossDesk.h"
#include "core/global/Game.h"
#include "game/role/AutoFightEvents.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossController.h"
#include "game/boss/BossEvents.h"
#include "game/event/Event.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/Livething.h"
#include "game/scene/vo/MonsterLivethingVo.h"

using namespace bosstest;
namespace FunctionId = ModuleOpenConst::FunctionId;
namespace BossP = BossProtocol;

// Gives recorded auto-fight events a short text that can be compared: tid 3 at x 30 reads "{tid 3
// x 30}". The x is cut to a whole number.
std::string busText(const BusRecorder&, const AutoFightVo& vo) {
    return "{tid " + std::to_string(vo.monsterTid.single()) + " x " + std::to_string(int(vo.xPos)) + "}";
}

namespace {

struct BossControl : BossDesk {
    // The desk's own setup runs first, then the functions behind the two modes used by the watch
    // tests are opened.
    void SetUp() override {
        BossDesk::SetUp();
        t.module<ModuleOpenManager>().setModuleOpen(FunctionId::WorldBoss, true);
        t.module<ModuleOpenManager>().setModuleOpen(FunctionId::DevilSquare, true);
    }
    // Registers the watch and then gives the boss a revival time in its mode's manager. relive is
    // a point in time in seconds, not a remaining duration, and 0 means alive.
    void watch(int64_t tid, int64_t relive, SceneType mode = SceneType::WorldBoss) {
        boss().onAddBornWatchHandler(BossManager::WatchParams{tid, int(mode)});
        BossBaseManager* m = util().getManager(mode);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(m, nullptr);
        m->setBossStateCd(tid, relive);
    }
    void tapAlert(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
    }
    // Lists the boss tids of the area messages sent so far, oldest first. It adds up over a whole
    // test, and the callers settle the wire before reading it.
    std::vector<std::string> sentAreas() {
        std::vector<std::string> out;
        for (const BossP::CS_ENTER_BOSS_AREA& m : wire->sentOf<BossP::CS_ENTER_BOSS_AREA>()) {
            out.push_back(std::to_string(m.boss_tid()));
        }
        return out;
    }
};

TEST_F(BossControl, TheFirstSceneAfterLoginIsABossScene) {
    enter(SceneType::WorldBoss);
    // No scene came before this one, hence "none" where a later entry gets the previous scene's
    // type.
    EXPECT_EQ(worldCtrl().calls, (std::vector<std::string>{"load", "enter none"}));
    EXPECT_EQ(util().getCurManager(), &world());
}

TEST_F(BossControl, LeavingReopensTheModeOnlyInANormalScene) {
    enter(SceneType::Normal);
    enter(SceneType::WorldBoss);
    enter(SceneType::Tower);
    // "load" appears once, before the first entry, and is not repeated per scene. Going on to the
    // tower gives "exit" with no "open" after it.
    EXPECT_EQ(worldCtrl().calls, (std::vector<std::string>{"load", "enter 0", "exit"}));
    enter(SceneType::WorldBoss);
    BusRecorder rec(t.bus(), Event::CLEAR_TRIGGER_INFO);
    enter(SceneType::Normal);
    EXPECT_EQ(worldCtrl().calls.back(), "open 2");
    EXPECT_EQ(rec.lines, std::vector<std::string>{"CLEAR_TRIGGER_INFO"});

    // The ancient prison, come back to the field, reopens the hub on its tab.
    BusRecorder open(t.bus(), Event::REQUEST_OPEN_BOSS);
    enter(SceneType::BossSelf);
    enter(SceneType::Normal);
    ASSERT_EQ(open.lines.size(), 1u);
    // rfind with position 0 is a prefix test, so only the event and its first argument are
    // checked.
    EXPECT_EQ(open.lines[0].rfind("REQUEST_OPEN_BOSS 1", 0), 0u) << open.lines[0];
}

TEST_F(BossControl, WatchedBossesAreAnnouncedInTurnWithinFiveMinutes) {
    enter(SceneType::Normal);
    const int64_t now = t.ctx().gameManager().getClientTime();
    // Both revivals lie inside the 300 seconds, and the later one is registered first, so the
    // order of the alerts can't come from the order of the watches.
    watch(101, now + 200);
    watch(102, now + 100);
    t.advance(1.1);
    ASSERT_EQ(t.alerts().size(), 1u);
    EXPECT_TRUE(boss().hadBornWatchTip(102)) << "the nearest first";
    t.advance(3);
    EXPECT_EQ(t.alerts().size(), 1u) << "the second waits while the alert is open";
    // Closing only makes room for the next alert. Boss 102 is already marked as announced, so the
    // following tick turns to 101.
    tapAlert("btnClose");
    t.advance(1.1);
    EXPECT_EQ(t.alerts().size(), 2u);
    EXPECT_TRUE(boss().hadBornWatchTip(101));
    tapAlert("btnYes");
    // Only the confirmed alert starts anything: 102 was closed and is not in the list.
    EXPECT_EQ(world().started, (std::vector<int64_t>{101}));
}

TEST_F(BossControl, ThreeHundredSecondsAheadIsAnnouncedThreeHundredAndOneIsNot) {
    GameManager& gm = t.ctx().gameManager();
    // The clock is pinned and the pick is asked for directly, without waiting for the tick, so the
    // limit can be tested to the second.
    gm.setServerTime(kNow);
    watch(103, kNow + 301);
    EXPECT_FALSE(boss().updateLastBornWatchInfo());
    world().setBossStateCd(103, kNow + 300);
    ASSERT_TRUE(boss().updateLastBornWatchInfo());
    // Asking again gives the same boss, because the pick alone does not mark it as announced.
    EXPECT_EQ(boss().updateLastBornWatchInfo()->id, 103);
    // An announced boss is not again until it was reported alive.
    boss().setHadBornWatchTip(103);
    EXPECT_FALSE(boss().updateLastBornWatchInfo());
    // A time of 0 reports the boss alive. It is not announced then, but its mark is taken away, so
    // its next revival can be announced again.
    world().setBossStateCd(103, 0);
    EXPECT_FALSE(boss().updateLastBornWatchInfo());
    EXPECT_FALSE(boss().hadBornWatchTip(103));
    // A mode key without a manager is kept and never announced.
    boss().onAddBornWatchHandler(BossManager::WatchParams{104, 77});
    EXPECT_TRUE(boss().isBossBornWatch(104));
    EXPECT_FALSE(boss().updateLastBornWatchInfo());
}

TEST_F(BossControl, TheWatchTickFollowsEveryStateReportAndRestart) {
    t.ctx().gameManager().setServerTime(kNow);
    // Works out the pick afresh on each call and reduces it to the tid, with 0 for no boss to
    // announce.
    auto next = [&]() -> int64_t {
        const auto c = boss().updateLastBornWatchInfo();
        return c ? c->id : 0;
    };
    // Boss 105 starts outside the 300 seconds, while 106 and 301 tie at 250 in two different
    // modes.
    watch(105, kNow + 1000);
    watch(106, kNow + 250);
    watch(301, kNow + 250, SceneType::DevilSquare_Minion);
    EXPECT_EQ(next(), 106) << "equal times: the lower tid";
    EXPECT_EQ(boss().updateLastBornWatchInfo()->bossType, int(SceneType::WorldBoss));
    // The single report moves only 106, to 900 seconds ahead, which leaves 301 as the one boss
    // within the limit.
    world().parseBossStateInfoMsg({106, kNow + 900, 0});
    EXPECT_EQ(next(), 301);
    EXPECT_EQ(boss().updateLastBornWatchInfo()->bossType, int(SceneType::DevilSquare_Minion));
    // Now 105 is 10 seconds away and beats the 250 of 301, whose state is held by another manager
    // and is not touched by this list.
    world().parseBossStateInfoListMsg({{{{105, kNow + 10, 0}}}});
    EXPECT_EQ(next(), 105) << "the list replaced every world-boss state";
    // Restarting the world-boss manager drops its own times only, so 301 is next again.
    world().reStart();
    EXPECT_EQ(next(), 301);
    boss().onRemoveBornWatchHandler(301);
    EXPECT_EQ(next(), 0);
}

TEST_F(BossControl, NoAlertInOneVersusManyScenes) {
    watch(101, kNow + 100);
    enter(SceneType::OneVsMany);
    t.advance(3);
    EXPECT_TRUE(t.alerts().empty());
    // The timer itself is stopped in this scene, so the alert is not merely held back.
    EXPECT_FALSE(t.module<BossController>().isWatchTimerRunning());
}

TEST_F(BossControl, AutoBattlePicksTheFirstFreeBossOrTheNearestRevival) {
    struct Row {
        const char* name;
        std::vector<int64_t> relive;
        std::set<int64_t> suppressed;
        int64_t picked;
    };
    // In the first row boss 1 is alive but suppressed, so the choice falls on the nearest revival,
    // and 4000 comes before 5000: boss 3. In the second row nothing is in the way and the first
    // boss of the list wins.
    for (const Row& r : std::vector<Row>{
             {"first suppressed, revivals 5000 and 4000", {0, 5000, 4000}, {1}, 3},
             {"all alive and open", {0, 0, 0}, {}, 1},
         }) {
        SCOPED_TRACE(r.name);
        // Each x is ten times the tid, so the x in the recorded event proves that the position
        // belongs to the boss that was picked.
        world().setBossList({{1, 1, {10, 0, 1}}, {2, 1, {20, 0, 2}}, {3, 1, {30, 0, 3}}});
        world().setSelectFloor(1);
        for (int64_t i = 0; i < 3; ++i) {
            world().setBossStateCd(i + 1, r.relive[size_t(i)]);
        }
        world().suppressed = r.suppressed;
        enter(SceneType::WorldBoss, 5001);
        BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT);
        // The empty optional names no boss and leaves the choice to the controller; false asks for
        // no delay.
        t.bus().dispatchEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::optional<int64_t>{}, false);
        EXPECT_EQ(world().getTargetBossTid(), r.picked);
        const std::string x = std::to_string(r.picked * 10);
        EXPECT_EQ(rec.lines,
                  std::vector<std::string>{"START_AUTO_FIGHT {tid " + std::to_string(r.picked) + " x " + x + "} nil"});
        // Back to a normal scene, so that the next row enters the boss scene anew.
        enter(SceneType::Normal);
    }
}

TEST_F(BossControl, TwoDelayedRequestsDispatchOnceASecondAfterTheSecond) {
    world().setBossList({{1, 1, {10, 0, 1}}});
    enter(SceneType::WorldBoss);
    BusRecorder rec(t.bus(), Event::START_AUTO_FIGHT);
    t.bus().dispatchEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::optional<int64_t>{1}, true);
    t.advance(0.6);
    t.bus().dispatchEvent(Event::REQUEST_BOSS_AUTO_FIGHT, std::optional<int64_t>{1}, true);
    t.advance(0.6);
    // At 1.2 seconds the first request would have been due, at 1.0, so the second one has replaced
    // it.
    EXPECT_TRUE(rec.lines.empty());
    t.advance(0.6);
    // By 1.8 seconds the second request, made at 0.6 and due at 1.6, has gone out.
    EXPECT_EQ(rec.lines.size(), 1u);
    t.advance(2);
    EXPECT_EQ(rec.lines.size(), 1u);
}

TEST_F(BossControl, BossAreasAreReportedAndTheTriggerClearedOnlyForItsBoss) {
    enter(SceneType::WorldBoss);
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(7));
    EXPECT_EQ(boss().getBossTidForTrigger(), 7);
    EXPECT_EQ(world().triggered, (std::vector<int64_t>{7}));
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(8));
    EXPECT_EQ(boss().getBossTidForTrigger(), 7) << "another boss's area";
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(7));
    EXPECT_EQ(boss().getBossTidForTrigger(), std::nullopt);
    wire->settle();
    // Leaving is sent as tid 0, and it is sent for area 8 too, although only leaving area 7
    // cleared the trigger.
    EXPECT_EQ(sentAreas(), (std::vector<std::string>{"7", "0", "0"}));

    enter(SceneType::Normal);
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(9));
    wire->settle();
    EXPECT_EQ(sentAreas().size(), 3u) << "outside boss scenes the areas are not heard";
}

TEST_F(BossControl, TheHubRedPointIsSetOnTheFirstEventThenOnlyOnChange) {
    auto& menu = t.module<MainMenuManager>();
    auto& open = t.module<ModuleOpenManager>();
    // The point is lit by hand first; otherwise the controller switching it off could not be seen.
    menu.setMainMenuRedPointState(FunctionId::Boss, true);
    boss().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    EXPECT_FALSE(menu.getMainMenuRedPointState(FunctionId::Boss)) << "the first event sets it, off";
    // Lit by hand once more. The controller's last result was off and still is, so it writes
    // nothing and the value set here survives.
    menu.setMainMenuRedPointState(FunctionId::Boss, true);
    boss().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    EXPECT_TRUE(menu.getMainMenuRedPointState(FunctionId::Boss)) << "no change: not set again";
    menu.setMainMenuRedPointState(FunctionId::Boss, false);
    menu.setMainMenuRedPointState(FunctionId::SingleBoss, true);
    open.setModuleOpen(FunctionId::SingleBoss, false);
    boss().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    EXPECT_FALSE(menu.getMainMenuRedPointState(FunctionId::Boss)) << "a locked function does not count";
    // Unlocking turns the result from off to on, and this change is what makes the controller
    // write again.
    open.setModuleOpen(FunctionId::SingleBoss, true);
    boss().dispatchEvent(BossManager::LocalEvent::RED_POINT_CHANGE);
    EXPECT_TRUE(menu.getMainMenuRedPointState(FunctionId::Boss));
}

TEST_F(BossControl, TheBelongPacketSetsTheDropOwnerOfAMonsterItHolds) {
    auto vo = std::make_unique<MonsterLivethingVo>();
    vo->setID(77);
    Livething& monster = t.module<SceneManager>().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    BossP::SC_BOSS_BELONG_UPDATE m;
    m.set_boss_id(77);
    m.set_boss_belong("甲");
    wire->receive(m);
    // The same message goes out again for an id that the scene does not hold. It must pass without
    // effect, and the owner of 77 must stay as it was.
    m.set_boss_id(78);
    wire->receive(m);
    wire->settle();
    EXPECT_EQ(static_cast<MonsterLivethingVo&>(monster.getVo()).getDropBelong(), "甲");
}

TEST_F(BossControl, ARestartClearsAndTheNextEntryReadsAgain) {
    watch(101, kNow + 100);
    enter(SceneType::WorldBoss);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    auto& c = t.module<BossController>();
    EXPECT_FALSE(c.isWatchTimerRunning());
    EXPECT_EQ(c.getPreSceneType(), std::nullopt);
    EXPECT_TRUE(boss().getBornWatchDic().empty());
    enter(SceneType::Normal);
    EXPECT_EQ(boss().getBornWatchDic().size(), 1u) << "read again from the device";
    // The second "load" belongs to the entry after the restart. There is no "exit" or "open"
    // before it, because the restart forgot that the last scene was a boss scene.
    EXPECT_EQ(worldCtrl().calls, (std::vector<std::string>{"load", "enter none", "load"}));
}

} // namespace
