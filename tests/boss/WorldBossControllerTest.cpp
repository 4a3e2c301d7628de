/*
 * Drives the world boss mode through the fixture as the game would: scenes are entered, global
 * events dispatched and server messages fed in, and then the manager state, the messages sent and
 * the recorded events are compared. The recorder and the sent-message list keep growing during a
 * test, so the checks either clear a list first or expect the full history. Anything that depends
 * on a delay moves the clock with advance. Most scenarios hinge on order, above all on what is set
 * before the map is entered and what arrives after. A second fixture adds a floor layout and a
 * counter for the team position checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldBossDesk.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/boss/BossController.h"
#include "game/boss/worldBoss/WorldBossEvents.h"
#include "game/common/CommonEvents.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/vo/MonsterBaseVo.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/team/model/TeamManager.h"
#include "game/team/model/vo/TeamMemberVo.h"
#include "game/tip/Alert.h"

using namespace worldbosstest;

namespace {

using Assist = CampAssistManager::AssistState;

TEST_F(WorldBossDesk, TheRegistryMakesTheWorldBossModeWithItsManager) {
    BossUtil& util = t.module<BossUtil>();
    EXPECT_EQ(util.getCtrl(SceneType::WorldBoss), &ctrl());
    EXPECT_EQ(util.getManager(SceneType::WorldBoss), &world());
    // Checked before the floor is entered, so the single request comes from the fixture's own
    // first scene and not from the visit.
    EXPECT_EQ(wire->sent<WP::CS_WORLD_BOSS_INFO>(), 1u) << "the first scene entry loads the boss list";
    enterFloor1();
    EXPECT_EQ(util.getCurCtrl(), &ctrl());
    EXPECT_EQ(ear.commonExitInfo, 1) << "the exit button without a countdown";
}

TEST_F(WorldBossDesk, AnAssistVisitTargetsTheAssistBossAndDoesNotReopenTheHub) {
    // The assist is set before the entry, because the entry takes over the assist boss as target
    // and marks the visit as an assist visit.
    assist().setAssistTarget(Assist::Assist, 60102, 0);
    enterFloor1();
    EXPECT_EQ(world().getTargetBossTid(), 60102);
    EXPECT_TRUE(ctrl().isAssistVisit());
    // The two steps straddle the one-second delay: nothing has started at 0.5, and at 1.1 the
    // assist boss is attacked.
    t.advance(0.5);
    EXPECT_TRUE(ear.startAutoFight.empty()) << "auto-battle waits a second";
    t.advance(0.6);
    EXPECT_EQ(ear.startAutoFight, (std::vector<int64_t>{60102}));

    // The exit event by itself only opens a two-button confirmation. The text depends on the
    // visit: 10945 for an assist, 11109 for a plain one.
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    Alert& alert = t.module<Alert>();
    ASSERT_TRUE(alert.isShown());
    EXPECT_EQ(alert.shown()->type, 2);
    EXPECT_EQ(alert.shown()->content, LanguageUtil::getLanguage(10945));
    alert.pressNo();
    EXPECT_EQ(wire->sent<WP::CS_EXIT_WORLD_BOSS_MAP>(), 0u) << "only the confirmation leaves";

    enter(SceneType::Normal, 1001);
    EXPECT_TRUE(ear.openBoss.empty()) << "no hub after an assist visit";

    // The next plain visit reopens it.
    assist().setAssistTarget(Assist::None, 0, 0);
    enterFloor1();
    EXPECT_FALSE(ctrl().isAssistVisit());
    t.bus().dispatchEvent(Event::COMMON_EXIT);
    EXPECT_EQ(alert.shown()->content, LanguageUtil::getLanguage(11109));
    alert.pressYes();
    // The alert was answered twice, but No sent nothing, so the total is 1.
    EXPECT_EQ(wire->sent<WP::CS_EXIT_WORLD_BOSS_MAP>(), 1u);
    enter(SceneType::Normal, 1001);
    EXPECT_EQ(ear.openBoss, (std::vector<int>{int(SceneType::WorldBoss)}));
}

TEST_F(WorldBossDesk, AnAssistVisitLeftForADungeonDoesNotKeepTheNextVisitFromReopening) {
    assist().setAssistTarget(Assist::Assist, 60101, 0);
    enterFloor1();
    // Going straight to a dungeon ends the assist visit without passing through a normal scene, so
    // this path has to drop the assist mark as well.
    enter(SceneType::Tower, 3101);
    EXPECT_TRUE(ear.openBoss.empty()) << "a dungeon reopens nothing";
    assist().setAssistTarget(Assist::None, 0, 0);
    enter(SceneType::Normal, 1001);
    enterFloor1();
    enter(SceneType::Normal, 1001);
    // One entry in all: the step from the dungeon to the normal scene opened nothing, and only the
    // end of the plain visit did.
    EXPECT_EQ(ear.openBoss, (std::vector<int>{int(SceneType::WorldBoss)}));
}

TEST_F(WorldBossDesk, APositionResetOfTheOwnRoleAsksForAutoBattleAgain) {
    enterFloor1();
    // Drops what the entry itself recorded, so that the later comparison sees the reset's request
    // alone.
    ear.autoFight.clear();
    t.bus().dispatchEvent(Event::ROLE_POS_RESET, int64_t(9999));
    EXPECT_TRUE(ear.autoFight.empty()) << "another player";
    // The assist begins while the role is already inside. The reset picks it up as an entry would,
    // setting both the target and the assist mark, and its auto-battle request names no boss.
    assist().setAssistTarget(Assist::Assist, 60102, 0);
    t.bus().dispatchEvent(Event::ROLE_POS_RESET, kRoleId);
    EXPECT_EQ(ear.autoFight, (std::vector<std::string>{"nil delay"}));
    EXPECT_EQ(world().getTargetBossTid(), 60102);
    EXPECT_TRUE(ctrl().isAssistVisit());

    enter(SceneType::Normal, 1001);
    ear.autoFight.clear();
    t.bus().dispatchEvent(Event::ROLE_POS_RESET, kRoleId);
    EXPECT_TRUE(ear.autoFight.empty()) << "heard only inside the map";
}

TEST_F(WorldBossDesk, GoingToABossOnTheTargetsFloorWalksThereAndAnotherFloorAsksTheServer) {
    enterFloor1();
    // The target boss decides which floor counts as the current one. 60101 and 60102 share floor 1
    // (scene 4001), while 60201 is on floor 2 (scene 4002).
    world().setTargetBossTid(60101);
    ear.autoFight.clear();
    using E = WorldBossManager::LocalEvent;
    // Same floor as the target, so the role is sent there by auto-battle and no enter message goes
    // out.
    world().dispatchEvent(E::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(60102));
    EXPECT_EQ(ear.autoFight, (std::vector<std::string>{"60102 now"}));
    EXPECT_TRUE(sentEnters().empty());
    world().dispatchEvent(E::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(60201));
    EXPECT_EQ(sentEnters(), (std::vector<std::string>{"4002 60201"}));

    // Without a boss: the one selected on the page; one the mode does not hold sends nothing.
    world().setTargetBossTid(0);
    // With the target at 0 there is no floor to compare with, so even 60102, on the floor the role
    // stands on, goes through the server as "4001 60102".
    world().setSelectBossTid(60102);
    world().dispatchEvent(E::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>());
    world().dispatchEvent(E::REQUEST_ENTER_BOSS_HOME_MAP, std::optional<int64_t>(424242));
    EXPECT_EQ(sentEnters(), (std::vector<std::string>{"4002 60201", "4001 60102"}));
    // Still the one request from the first walk; neither the page selection nor the unknown id
    // added another.
    EXPECT_EQ(ear.autoFight.size(), 1u);
}

TEST_F(WorldBossDesk, TheWatchAlertsConfirmationGoesToTheBoss) {
    // Starting from a boss id also moves the page selection: 60201 selects floor 2, and the enter
    // message carries that floor's scene.
    world().startBoss(60201);
    EXPECT_EQ(world().getSelectBossTid(), 60201);
    EXPECT_EQ(world().getSelectFloor(), 2);
    EXPECT_EQ(sentEnters(), (std::vector<std::string>{std::to_string(kFloor2Scene) + " 60201"}));
}

TEST_F(WorldBossDesk, ATargetBossThatRevivesIsFoughtAtOnceWhenNothingIsSelected) {
    enterFloor1();
    // The boss has to be dead first, since only a change from dead to alive counts as a revival.
    inform(60101, kNow + 60);
    world().setTargetBossTid(60101);
    ear.autoFight.clear();
    inform(60101, 0);
    EXPECT_EQ(ear.autoFight, (std::vector<std::string>{"60101 now"}));

    inform(60101, kNow + 60);
    auto vo = std::make_unique<MonsterLivethingVo>();
    vo->setID(77);
    // The scene manager takes over the object, so the test goes on with the reference it returns.
    Livething& monster = t.module<SceneManager>().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    t.module<SceneManager>().setSelectTarget(&monster);
    ear.autoFight.clear();
    inform(60101, std::nullopt);
    EXPECT_TRUE(ear.autoFight.empty()) << "a target is selected";
    // The selection is cleared so that the silence that follows can only come from 60102 not being
    // the target.
    t.module<SceneManager>().setSelectTarget(nullptr);
    inform(60102, kNow + 60);
    inform(60102, 0);
    EXPECT_TRUE(ear.autoFight.empty()) << "not the target boss";
}

TEST_F(WorldBossDesk, AKillHoldsBackTheItemPopUpUntilTheGainedItemsWindowOpens) {
    t.standInView("GainPropsView");
    t.standInView("SomeOtherView");
    // A revive time ahead of now turns a living boss into a dead one, which is the kill. The
    // recorded false holds the item pop-up back, and true lets it go.
    inform(60101, kNow + 60);
    EXPECT_EQ(ear.gainProps, (std::vector<bool>{false}));
    EXPECT_TRUE(ctrl().isHoldingGainProps());
    t.ui().open("SomeOtherView");
    EXPECT_EQ(ear.gainProps.size(), 1u) << "another window";
    t.ui().open("GainPropsView");
    EXPECT_EQ(ear.gainProps, (std::vector<bool>{false, true}));
    EXPECT_FALSE(ctrl().isHoldingGainProps());

    // A later revive time for a boss that is already dead is not a new kill. A report of it alive
    // must come in between before the next one holds the pop-up again.
    inform(60101, kNow + 120);
    EXPECT_EQ(ear.gainProps.size(), 2u) << "a boss already dead";
    inform(60101, 0);
    inform(60101, kNow + 180);
    EXPECT_EQ(ear.gainProps.back(), false) << "killed again after it lived";
}

TEST_F(WorldBossDesk, TheWatchedBossIconFollowsTheWatchedBossesStates) {
    world().addBossBornWatch(60101);
    EXPECT_EQ(ear.watchIcon.back(), true) << "no state: alive";
    inform(60101, kNow + 60);
    EXPECT_EQ(ear.watchIcon.back(), false);
    // The icon is on while at least one watched boss is alive: 60101 is dead, but 60102 has no
    // state and counts as alive. Taking 60102 off the watch leaves only the dead one.
    world().addBossBornWatch(60102);
    EXPECT_EQ(ear.watchIcon.back(), true);
    world().removeBossBornWatch(60102);
    EXPECT_EQ(ear.watchIcon.back(), false);
}

TEST_F(WorldBossDesk, TriesLeftAreTheSumAndSwitchTheRedPoint) {
    auto& menu = t.module<MainMenuManager>();
    WP::SC_BOSS_LEFT_TIMES m;
    m.set_world_times(0);
    m.set_item_times(2);
    // The tries left are both counters added up, here 0 + 2 = 2, so item tries alone allow an
    // attack and light the red point.
    wire->receive(m);
    EXPECT_EQ(world().getBossOddTimes(), 2);
    EXPECT_TRUE(world().isCanAttack(60101));
    EXPECT_TRUE(menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss));
    m.set_item_times(0);
    wire->receive(m);
    EXPECT_EQ(world().getBossOddTimes(), 0);
    EXPECT_FALSE(world().isCanAttack(60101));
    EXPECT_FALSE(menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss));
    auto& marks = t.module<NewOpenTipManager>();
    // Setting the marker does not refresh the menu. The same report with 0 tries, received again,
    // does, and the marker then lights the red point by itself.
    marks.setFlagValue(NewOpenTipManager::NewKey::NewWorldBoss, true);
    EXPECT_FALSE(menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss)) << "only a tries report";
    wire->receive(m);
    EXPECT_TRUE(menu.getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss)) << "the new-floor marker";
}

TEST_F(WorldBossDesk, TheLeaderTargetIsAdoptedOnceAndFollowedOnRequest) {
    enterFloor1();
    WP::SC_WORLD_BOSS_PLAYER_TARGET m;
    // The first report after an entry becomes the role's own target. Later ones are only
    // remembered as the leader's target until a follow is requested.
    m.set_boss_tid(60101);
    wire->receive(m);
    EXPECT_EQ(world().getTargetBossTid(), 60101);
    m.set_boss_tid(60102);
    wire->receive(m);
    EXPECT_EQ(world().getTargetBossTid(), 60101) << "later reports wait for a follow";
    EXPECT_EQ(extra().getLeaderTarget(), 60102);
    EXPECT_EQ(extra().getTargetBossTid(), 60102) << "the member display measures from the leader's";
    m.set_boss_tid(0);
    wire->receive(m);
    EXPECT_EQ(world().getTeamLeaderBossTid(), 60102) << "0 is ignored";
    ear.autoFight.clear();
    // Following copies the remembered 60102 into the own target; the auto-battle request carries
    // no boss id.
    t.bus().dispatchEvent(Event::REQUEST_FOLLOW_ASSIST);
    EXPECT_EQ(world().getTargetBossTid(), 60102);
    EXPECT_EQ(ear.autoFight, (std::vector<std::string>{"nil now"}));

    // Moving to another world-boss map: a fresh start re-adopts the last report at once.
    world().setTargetBossTid(60101);
    // Adoption happens once per entry and not just when the target is empty: 60101 is set, yet the
    // new map replaces it with the remembered 60102.
    enter(SceneType::WorldBoss, kFloor2Scene);
    EXPECT_EQ(world().getTargetBossTid(), 60102);
    // A report outside the map is kept for the next entry.
    enter(SceneType::Normal, 1001);
    EXPECT_FALSE(extra().isEntered());
    m.set_boss_tid(60201);
    wire->receive(m);
    enter(SceneType::WorldBoss, kFloor2Scene);
    EXPECT_EQ(world().getTargetBossTid(), 60201);
}

TEST_F(WorldBossDesk, TheFollowRequestDoesNothingWithoutALeaderTarget) {
    enterFloor1();
    ear.autoFight.clear();
    // No report has arrived yet, so there is nothing to follow, although the request is heard
    // inside the map.
    t.bus().dispatchEvent(Event::REQUEST_FOLLOW_ASSIST);
    EXPECT_TRUE(ear.autoFight.empty());
    enter(SceneType::Normal, 1001);
    // Now the reverse case: a leader target is known, but the role has left the map.
    WP::SC_WORLD_BOSS_PLAYER_TARGET m;
    m.set_boss_tid(60101);
    wire->receive(m);
    t.bus().dispatchEvent(Event::REQUEST_FOLLOW_ASSIST);
    EXPECT_TRUE(ear.autoFight.empty()) << "not heard outside the map";
}

TEST_F(WorldBossDesk, AnAssistDissolvedStopsAutoBattleAndCounterAttack) {
    auto& counter = t.module<CounterAttackManager>();
    Alert& alert = t.module<Alert>();
    assist().setAssistTarget(Assist::Assist, 60101, 0);
    enterFloor1();
    counter.setCounterattack(true);
    // The last argument is the reason for the change. With 0, switching from one assist boss to
    // another leaves auto-battle and counter-attack running.
    assist().setAssistTarget(Assist::Assist, 60102, 0);
    EXPECT_EQ(ear.stopAutoFight, 0) << "reason 0";
    EXPECT_TRUE(counter.getCounterattack());
    // Reason 1 stops both even though an assist continues. The alert appears only when the new
    // state is no assist.
    assist().setAssistTarget(Assist::Assist, 60101, 1);
    EXPECT_EQ(ear.stopAutoFight, 1);
    EXPECT_FALSE(counter.getCounterattack());
    EXPECT_FALSE(alert.isShown()) << "still assisting: no alert";
    counter.setCounterattack(true);
    assist().setAssistTarget(Assist::None, 0, 1);
    EXPECT_EQ(ear.stopAutoFight, 2);
    ASSERT_TRUE(alert.isShown());
    EXPECT_EQ(alert.shown()->type, 1);
    EXPECT_EQ(alert.shown()->content, LanguageUtil::getLanguage(10934));
    alert.pressOk();
    // Reason 1 again, but the previous state was None, so no assist was dissolved and the count
    // stays at 2.
    assist().setAssistTarget(Assist::Assist, 60101, 1);
    EXPECT_EQ(ear.stopAutoFight, 2) << "the old state was no assist";
}

TEST_F(WorldBossDesk, LeavingTheAssistBossAreaWarns) {
    assist().setAssistTarget(Assist::Assist, 60101, 0);
    enterFloor1();
    // Counted after the entry, so toasts shown up to here do not affect the comparison.
    const size_t before = t.toasts().size();
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(60102));
    EXPECT_EQ(t.toasts().size(), before) << "another boss's area";
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(60101));
    ASSERT_EQ(t.toasts().size(), before + 1);
    EXPECT_EQ(t.toasts().back(), LanguageUtil::getLanguage(10938));
    assist().setAssistTarget(Assist::None, 0, 0);
    t.advance(1.0);
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(60101));
    EXPECT_EQ(t.toasts().size(), before + 1) << "not assisting";
}

TEST_F(WorldBossDesk, LeavingTheMapTakesEveryListenerAndTimerAwayInEitherOrder) {
    // A team, another member and a drop claim are set up first, so that the entry starts the
    // member check and leaving has something to clear.
    t.module<RoleManager>().getRoleBaseVo().setTeamId(5);
    t.module<TeamManager>().setMemberIdListExcludeMyself({9001});
    t.module<RoleManager>().setDropBelong(true);
    // The hub and the HUD keep timers of their own across the visit; the listeners all go.
    const size_t listeners = t.liveCounts().listeners;
    // Taken before the entry as the baselines. Leaving must bring both counts back to exactly
    // these values, in whichever order the teardown runs.
    const size_t ctrlHandlers = ctrl().globalHandlerCount();
    const size_t extraHandlers = extra().globalHandlerCount();
    enterFloor1();
    EXPECT_TRUE(extra().isMemberCheckRunning());
    EXPECT_GT(ctrl().globalHandlerCount(), ctrlHandlers);
    EXPECT_GT(extra().globalHandlerCount(), extraHandlers);
    enter(SceneType::Normal, 1001);
    EXPECT_EQ(t.liveCounts().listeners, listeners) << "LEAVE_SCENE, then exitBoss";
    EXPECT_EQ(ctrl().globalHandlerCount(), ctrlHandlers);
    EXPECT_EQ(extra().globalHandlerCount(), extraHandlers);
    EXPECT_FALSE(extra().isMemberCheckRunning());
    EXPECT_FALSE(t.module<RoleManager>().getDropBelong());
    EXPECT_EQ(boss().getBossTidForTrigger(), std::nullopt);

    // The other order: the mode is left first, the scene after.
    enterFloor1();
    // Leaving the mode first means the scene event finds it already torn down; the second scene
    // event checks that a repeated teardown changes nothing.
    t.module<BossUtil>().exitBoss(SceneType::WorldBoss);
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    t.bus().dispatchEvent(Event::LEAVE_SCENE);
    EXPECT_FALSE(extra().isEntered());
    EXPECT_FALSE(extra().isMemberCheckRunning());
    EXPECT_EQ(ctrl().globalHandlerCount(), ctrlHandlers);
    EXPECT_EQ(extra().globalHandlerCount(), extraHandlers);
}

// Adds the floor 1 layout, which gives bosses a spawn position to measure from, and counts each
// member position check. The file is handed to the base constructor, so it is in place before the
// set-up runs.
struct WorldBossMembers : WorldBossDesk {
    WorldBossMembers() : WorldBossDesk(FixtureOptions{.files = {{"config/maps/4001.tbl", kFloor1Layout}}}) {}
    int checks = 0;
    struct Counter : Lifetime {
        int* n;
        void onCheck() { ++*n; }
    } counter;
    void SetUp() override {
        WorldBossDesk::SetUp();
        // The pointer has no value until here, so it must be set before the listener is
        // registered, as the first check writes through it.
        counter.n = &checks;
        t.module<TeamManager>().addEventListener<&Counter::onCheck>(TeamManager::LocalEvent::MEMBER_POS_CHECK,
                                                                    &counter);
    }
};

TEST_F(WorldBossMembers, AMemberIsFarBeyondThreeThousandOnTheGround) {
    enterFloor1();
    world().setTargetBossTid(0);
    EXPECT_FALSE(extra().isFarFrom(nullptr));
    // On the ground 3001 from the spawn point of 60101, one past the limit. Without a target boss
    // the distance is not judged and the member is not far.
    const TeamMemberVo far(1, 1000 + 3001, 2000);
    EXPECT_FALSE(extra().isFarFrom(&far)) << "no target boss";
    world().setTargetBossTid(60101);
    ASSERT_TRUE(extra().getBossPosition());
    EXPECT_EQ(extra().getBossPosition()->y, 500);
    // Exactly 3000 on the ground is still near. If the boss's height of 500 counted, the distance
    // would be about 3041 and the member would be far.
    const TeamMemberVo at(2, 1000, 2000 + 3000);
    EXPECT_FALSE(extra().isFarFrom(&at)) << "exactly 3000, the boss 500 higher";
    EXPECT_TRUE(extra().isFarFrom(&far));
    world().setTargetBossTid(60201);
    EXPECT_FALSE(extra().isFarFrom(&far)) << "no spawn point of that boss here";
}

TEST_F(WorldBossMembers, LeavingTheTeamStopsTheChecksAndJoiningDoesNotRestartThem) {
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    enterFloor1();
    EXPECT_FALSE(extra().isMemberCheckRunning()) << "no team";
    role.setTeamId(5);
    EXPECT_FALSE(extra().isMemberCheckRunning()) << "only the entry starts it";
    t.module<TeamManager>().setMemberIdListExcludeMyself({9001});
    // Entering again, now with a team and a member, starts the checks that joining the team did
    // not.
    enterFloor1();
    ASSERT_TRUE(extra().isMemberCheckRunning());
    t.advance(1.05);
    EXPECT_EQ(checks, 2);
    // Team id 0 means no team and stops the checks at once. Joining team 6 leaves them stopped, so
    // the total stays 2 after another second.
    role.setTeamId(0);
    EXPECT_FALSE(extra().isMemberCheckRunning());
    role.setTeamId(6);
    t.advance(1.0);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(extra().isMemberCheckRunning());
}

TEST_F(WorldBossDesk, ARestartClearsTheModeAndKeepsTheLeaderTarget) {
    assist().setAssistTarget(Assist::Assist, 60101, 0);
    enterFloor1();
    // The kill leaves a countdown and a held pop-up behind, so that the restart has both to clear.
    inform(60102, kNow + 60);
    WP::SC_WORLD_BOSS_PLAYER_TARGET m;
    m.set_boss_tid(60102);
    wire->receive(m);
    world().setSelectBossTid(60201);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(ctrl().isAssistVisit());
    EXPECT_FALSE(ctrl().isHoldingGainProps());
    EXPECT_EQ(ear.gainProps.back(), true) << "the held pop-up is let go";
    EXPECT_EQ(world().getSelectBossTid(), 0);
    EXPECT_EQ(world().getSelectFloor(), 1);
    EXPECT_EQ(world().getBossStateCd(60102), 0);
    // The leader's target outlives the restart, while the selection, the boss states and the visit
    // are reset.
    EXPECT_EQ(world().getTeamLeaderBossTid(), 60102);
    EXPECT_FALSE(extra().isEntered());
}

TEST_F(WorldBossDesk, LevelChangesRecomputeTheFloorsAndMarkANewOne) {
    auto& scene = t.module<SceneManager>();
    // Boss levels by floor: 50 and 60 on floor 1, 120 and 140 on floor 2, 205 on floor 3.
    for (auto [tid, lv] : std::vector<std::pair<int64_t, int64_t>>{
             {60101, 50}, {60102, 60}, {60201, 120}, {60202, 140}, {60301, 205}}) {
        MonsterBaseVo m;
        m.tid = tid;
        m.level = lv;
        scene.addMonsterBaseData(m);
    }
    struct FloorEar : Lifetime {
        int n = 0;
        void on() { ++n; }
    } floorEar;
    world().addEventListener<&FloorEar::on>(WorldBossManager::LocalEvent::BOSS_FLOOR_UPDATE, &floorEar);
    auto& marks = t.module<NewOpenTipManager>();
    RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
    // At 151 the floor 3 boss at 205 is too high, so floor 2 is the top and 60202, at 140, is the
    // nearest. This first result only sets the starting point: no marker and no floor event.
    role.setLevel(151);
    EXPECT_EQ(world().getMaxFloorCanFight(), 2);
    EXPECT_EQ(world().getBossNearRole(), 60202);
    EXPECT_FALSE(marks.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss)) << "the first pass marks nothing";
    EXPECT_EQ(floorEar.n, 0);
    // 210 passes 205 and raises the top floor from 2 to 3, which sets the marker and sends one
    // floor event.
    role.setLevel(210);
    EXPECT_EQ(world().getMaxFloorCanFight(), 3);
    ASSERT_EQ(world().getShowBossList().size(), 3u);
    // Index 1 is floor 2, and its range runs from its lowest boss level to its highest.
    EXPECT_EQ(world().getShowBossList()[1].minLv, 120);
    EXPECT_EQ(world().getShowBossList()[1].maxLv, 140);
    EXPECT_TRUE(marks.getFlagValue(NewOpenTipManager::NewKey::NewWorldBoss));
    EXPECT_EQ(floorEar.n, 1);
    EXPECT_FALSE(t.module<MainMenuManager>().getMainMenuRedPointState(ModuleOpenConst::FunctionId::WorldBoss))
        << "the red point waits for a tries report";
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::WorldBoss, false);
    // Level 50 matches only the first boss and would lower the top floor, but with the function
    // locked the earlier result of 3 stays.
    role.setLevel(50);
    EXPECT_EQ(world().getMaxFloorCanFight(), 3) << "a locked function is not worked out";
    // The listener is a local object, so it is taken off before it goes out of scope.
    world().removeEventListener<&FloorEar::on>(WorldBossManager::LocalEvent::BOSS_FLOOR_UPDATE, &floorEar);
}

} // namespace
