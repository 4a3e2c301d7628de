/*
 * Tests the Devil Square model and its controller against a simulated server connection. Protocol
 * messages are fed in through the wire and arrive in the manager; the controller turns scene
 * changes, bus events and alert answers into outgoing messages or into requests for other modules.
 * The wire counts what was sent and a listener object keeps what was passed on, so a test can also
 * prove that nothing happened. The entry decision is a static function and is checked as a table
 * without any client.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BossProtocol.pb.h"
#include "DevilSquareProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Lifetime.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/ui/UI.h"
#include "core/framework/View.h"
#include "engine/ui/Label.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/BossUtil.h"
#include "game/boss/devilSquare/DevilSquareController.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/model/vo/DevilSquareBaseVo.h"
#include "game/boss/model/BossManager.h"
#include "game/duplicate/DupEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace {

namespace P = DevilSquareProtocol;
using SceneConst::SceneType;
using State = BossConst::DevilSquareActivityState;
constexpr int64_t kDevilSquareTestNow = 1767225600;

// What the controller hands on: the countdowns, auto-battle requests and the watch icon.
struct Ear : Lifetime {
    std::vector<OddTimeRequest> countdowns;
    std::vector<std::string> autoFights;
    std::vector<bool> watchIcon;
    void onCountdown(const OddTimeRequest& r) { countdowns.push_back(r); }
    // The text has two forms: "to <scene> <x>,<y> tid <monster>" with an optional " meet" when a
    // destination is given, and "here" with an optional " counter" when fighting starts on the
    // spot. Coordinates are cut to whole numbers.
    void onAutoFight(const std::optional<AutoFightVo>& vo, const std::optional<bool>& counter) {
        autoFights.push_back(vo ? "to " + std::to_string(vo->sceneTid) + " " + std::to_string(int(vo->xPos)) + "," +
                                      std::to_string(int(vo->yPos)) + " tid " +
                                      std::to_string(vo->monsterTid.single()) + (vo->isMeetFight ? " meet" : "")
                                : std::string("here") + (counter.value_or(false) ? " counter" : ""));
    }
    void onWatchIcon(bool on) { watchIcon.push_back(on); }
};

struct DevilSquare : ::testing::Test {
    ClientFixture t{Start::NoWindows};
    std::unique_ptr<ServerWire> wire;
    Ear ear;

    void SetUp() override {
        // The wire needs a live client and is declared after it, so it is also destroyed before
        // it. If connecting fails, the fatal assertion ends the setup and the test body is not
        // run.
        wire = std::make_unique<ServerWire>(t);
        ASSERT_TRUE(wire->connect());
        t.ctx().gameManager().setServerTime(kDevilSquareTestNow);
        // The player's own id. The damage ranking below carries the same 7001, which is how the
        // player's own row is found.
        t.module<RoleManager>().getRoleBaseVo().setID(7001);
        t.advance(1.0);
        // The listeners go on last, after the login step has run, so the recorded lists start
        // empty for the test.
        t.bus().addEventListener<&Ear::onCountdown>(Event::DUP_ODD_TIME_VIEW, &ear);
        t.bus().addEventListener<&Ear::onAutoFight>(Event::START_AUTO_FIGHT, &ear);
        t.bus().addEventListener<&Ear::onWatchIcon>(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, &ear);
    }
    void TearDown() override {
        t.bus().removeEventListener<&Ear::onCountdown>(Event::DUP_ODD_TIME_VIEW, &ear);
        t.bus().removeEventListener<&Ear::onAutoFight>(Event::START_AUTO_FIGHT, &ear);
        t.bus().removeEventListener<&Ear::onWatchIcon>(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, &ear);
    }
    DevilSquareManager& m() { return t.module<DevilSquareManager>(); }
    DevilSquareController& ctrl() { return t.module<DevilSquareController>(); }
    // Passes to a scene as the game does: the current scene is stored first and the event sent
    // second, because handlers that ask which scene they are in must already see the new one.
    void enter(SceneType type, int64_t tid = 31001) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.02);
    }
    void state(State s, int64_t end = 0) {
        P::SC_DEVILSQUARE_ACTIVE_STATE msg;
        msg.set_state(int(s));
        msg.set_end_time(end);
        wire->receive(msg);
    }
    void times(int remaining, int purchasable) {
        P::SC_DEVILSQUARE_ENTER_TIMES msg;
        msg.set_odd_times(remaining);
        msg.set_buy_times(purchasable);
        wire->receive(msg);
    }
    // Builds records whose values follow from the tid, so expectations can be worked out: 12
    // stands at 120,240 with fight state 0, and 5 has fight state 1.
    void detail(std::vector<int> tids) {
        P::SC_DEVILSQUARE_DETAIL_INFO msg;
        for (int tid : tids) {
            P::pt_devilsquare_detail* d = msg.add_list();
            d->set_tid(tid);
            d->set_pos_x(tid * 10);
            d->set_pos_y(tid * 20);
            d->set_fight_state(tid % 2);
        }
        wire->receive(msg);
    }
    // Adds a monster to the scene. The scene manager takes over the data object, so callers get a
    // reference and must not free anything. Note that id names this one creature while tid names
    // its kind.
    Livething& monster(int64_t id, int64_t tid, LivethingConst::MonsterType type) {
        auto vo = std::make_unique<MonsterLivethingVo>();
        vo->setID(id);
        vo->setTid(tid);
        vo->setHp(100, 100);
        vo->setMonsterType(type);
        return t.module<SceneManager>().addSceneObjectData(std::move(vo), LivethingConst::Monster);
    }
    // A fatal assertion leaves only this helper, not the calling test, so a missing alert is
    // reported here and the caller's later counts fail too.
    void pressAlert(const char* button) {
        View* box = t.ui().getOpenedUI("AlertView");
        ASSERT_NE(box, nullptr);
        t.tap(*box->getWidget(button));
        t.advance(0.05);
    }
};

// ---- model

TEST_F(DevilSquare, TheTableGivesOneFloorOfGroupsSortedByTheirOrder) {
    ASSERT_EQ(m().getMaxFloor(), 1);
    std::vector<int64_t> all, normal, super;
    for (const BossBaseVo* vo : m().getBossListByFloor(1)) {
        all.push_back(vo->getBossTid());
    }
    ASSERT_NE(m().getNormalBossListByFloor(1), nullptr);
    ASSERT_NE(m().getSuperBossListByFloor(1), nullptr);
    for (const BossBaseVo* vo : *m().getNormalBossListByFloor(1)) {
        normal.push_back(vo->getBossTid());
    }
    for (const BossBaseVo* vo : *m().getSuperBossListByFloor(1)) {
        super.push_back(vo->getBossTid());
    }
    // The complete list follows the table's own order, which puts the super boss 5 first; the two
    // partial lists split it without changing that order.
    EXPECT_EQ(all, (std::vector<int64_t>{5, 1, 2, 3, 4}));
    EXPECT_EQ(normal, (std::vector<int64_t>{1, 2, 3, 4}));
    EXPECT_EQ(super, (std::vector<int64_t>{5}));
    const DevilSquareBaseVo* boss = m().getDevilSquareBaseVo(5);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->getGroup(), 5);
    EXPECT_EQ(boss->getFloor(), 1);
    EXPECT_EQ(boss->getSceneTid(), 31001);
    EXPECT_EQ(boss->getIcon(), "super_2005");
    // The super boss gets a prefixed icon name, an ordinary one the bare number.
    EXPECT_EQ(m().getDevilSquareBaseVo(1)->getIcon(), "2001");
    EXPECT_EQ(boss->getDayTimes(), 2) << "3 a day, 1 of them bought";
    EXPECT_EQ(boss->getDayExtendTimes(), 1);
    EXPECT_EQ(boss->getExtendBuyCost(), 200);
    EXPECT_EQ(boss->getNeedLvl(), 60);
    ASSERT_EQ(boss->getAttList().size(), 2u);
    EXPECT_EQ(m().getFreeVipLevel(), 4);
    EXPECT_EQ(m().getSelectBossTid(), 1);
    EXPECT_EQ(m().getActivityState(), int(State::Closed));
}

TEST_F(DevilSquare, WatchingAGroupStoresItUnderTheMinionSceneAndSaysSo) {
    std::vector<int64_t> changes;
    // A local class can't reach the test's variables, so the vector is handed to it by pointer,
    // which must be set before the listener is registered.
    struct Watch : Lifetime {
        std::vector<int64_t>* out;
        void on(int64_t g) { out->push_back(g); }
    } w;
    w.out = &changes;
    m().addEventListener<&Watch::on>(DevilSquareManager::LocalEvent::BOSS_WATCH_CHANGE, &w);
    m().addBossBornWatch(3);
    EXPECT_TRUE(m().getHasWatchBossBorn(3));
    // The watch is kept in the shared boss module with the scene type as its value, so watches
    // from different boss activities can lie in one map.
    EXPECT_EQ(t.module<BossManager>().getBornWatchDic().at(3), int(SceneType::DevilSquare_Minion));
    // The group revives in the future: the icon goes off; alive, it comes on.
    EXPECT_EQ(ear.watchIcon, std::vector<bool>{true}) << "no state yet: alive";
    m().removeBossBornWatch(3);
    EXPECT_FALSE(m().getHasWatchBossBorn(3));
    EXPECT_EQ(changes, (std::vector<int64_t>{3, 3}));
    EXPECT_EQ(ear.watchIcon, (std::vector<bool>{true, false}));
    // w ends with this test body while the manager lives on in the fixture, so the listener is
    // taken off first.
    m().removeEventListener<&Watch::on>(DevilSquareManager::LocalEvent::BOSS_WATCH_CHANGE, &w);
}

TEST_F(DevilSquare, StateListsMergeAndTheSceneListSortsAndSelectsOnce) {
    P::SC_DEVILSQUARE_INFO first;
    for (auto [g, relive, count] : {std::tuple<int, int64_t, int>{1, 0, 3}, std::tuple<int, int64_t, int>{2, kDevilSquareTestNow + 60, 0}}) {
        P::pt_devilsquare_boss* b = first.add_list();
        b->set_boss_tid(g);
        b->set_relive_time(relive);
        b->set_count(count);
    }
    wire->receive(first);
    // The second message names group 1 only. It must overwrite that group's time and count and
    // leave group 2 alone, so a list is an update and not a full replacement.
    P::SC_DEVILSQUARE_INFO second;
    P::pt_devilsquare_boss* b = second.add_list();
    b->set_boss_tid(1);
    b->set_relive_time(kDevilSquareTestNow + 5);
    b->set_count(2);
    wire->receive(second);
    EXPECT_EQ(m().getBossStateCd(1), kDevilSquareTestNow + 5);
    EXPECT_EQ(m().getBossCount(1), 2);
    EXPECT_EQ(m().getBossStateCd(2), kDevilSquareTestNow + 60) << "left out of the second list: kept";
    EXPECT_EQ(m().getBossCount(9), 0);

    // Sent out of order on purpose: the selection must fall on 10, the first after sorting, and
    // not on 30, the first received.
    detail({30, 10, 20});
    std::vector<int64_t> order;
    for (const DevilSquareDetailInfo& d : m().getBossDetailInfoList()) {
        order.push_back(d.tid);
    }
    EXPECT_EQ(order, (std::vector<int64_t>{10, 20, 30}));
    EXPECT_EQ(m().getDetailSelectBossTid(), 10);
    detail({5});
    EXPECT_EQ(m().getBossDetailInfoList().front().tid, 5);
    EXPECT_EQ(m().getDetailSelectBossTid(), 10) << "a later list keeps the selection";
    EXPECT_EQ(m().getDetailBossState(30), 0);
    EXPECT_EQ(m().getDetailBossState(5), 1);
    // Unknown tids give 0 or a null pointer, so callers of the record lookup have to check it.
    EXPECT_EQ(m().getDetailBossReliveTime(99), 0);
    EXPECT_EQ(m().getDetailBossInfo(99), nullptr);
}

TEST_F(DevilSquare, ValuesAreStoredAsReceivedAndAPastKickOutIsForgotten) {
    P::SC_DEVILSQUARE_ANGER anger;
    anger.set_anger(1500);
    wire->receive(anger);
    P::SC_DEVILSQUARE_LUCKY lucky;
    lucky.set_lucky(250);
    wire->receive(lucky);
    EXPECT_EQ(m().getAnger(), 1500);
    EXPECT_EQ(m().getLucky(), 250);
    P::SC_DEVILSQUARE_ODD_TIME kick;
    kick.set_type(int(BossConst::DevilSquareNotifiOddTimeType::KickTimeEnd));
    kick.set_end_time(kDevilSquareTestNow + 30);
    wire->receive(kick);
    const int type = int(BossConst::DevilSquareNotifiOddTimeType::KickTimeEnd);
    EXPECT_EQ(m().getNotifiOddTimeEnd(type), kDevilSquareTestNow + 30);
    // One second past the end, the getter answers 0 and also writes that 0 back. Turning the clock
    // back afterwards shows it, because a mere comparison would bring the old end time up again.
    t.ctx().gameManager().setServerTime(kDevilSquareTestNow + 31);
    EXPECT_EQ(m().getNotifiOddTimeEnd(type), 0);
    t.ctx().gameManager().setServerTime(kDevilSquareTestNow);
    EXPECT_EQ(m().getNotifiOddTimeEnd(type), 0) << "stored as 0";
}

// A return to login forgets the activity; a reconnection keeps it for the server to resend.
TEST_F(DevilSquare, ARestartResetsTheModelAndAReconnectionKeepsIt) {
    state(State::Minion, kDevilSquareTestNow + 100);
    times(2, 1);
    detail({10});
    // Both events are sent to the same filled model, reconnection first, so the values checked
    // after the restart were still there just before it.
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(m().getActivityState(), int(State::Minion));
    EXPECT_EQ(m().getOddTimes(), 2);
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(m().getActivityState(), int(State::Closed));
    EXPECT_EQ(m().getOddTimes(), 0);
    EXPECT_EQ(m().getCanBuyTimes(), 0);
    EXPECT_TRUE(m().getBossDetailInfoList().empty());
    EXPECT_EQ(m().getDetailSelectBossTid(), 0);
    // The selection goes back to its starting value 1, while the selection within the scene goes
    // to 0, meaning none.
    EXPECT_EQ(m().getSelectBossTid(), 1);
    EXPECT_NE(m().getDevilSquareBaseVo(1), nullptr) << "the table stays";
}

// ---- controller

TEST(DevilSquareEntry, TheDecisionTable) {
    struct Row {
        const char* name;
        bool team, captain;
        State state;
        int64_t remaining, purchasable;
        std::optional<std::string> toast;
        bool ticket, send;
    };
    const std::string captainOnly = "只有队长才可以操作";
    const std::string none = "所有次数都已经用完了，等明天吧";
    // The rows fix the order of the checks. Team membership comes first: a member who isn't
    // captain gets the toast even when the square is closed. The stage comes next, and entries
    // matter only in the minion stage, so the boss stage lets a player in with 0 and the closed
    // stages do nothing even with 5.
    for (const Row& r : std::vector<Row>{
             {"solo, minion, entries left", false, false, State::Minion, 1, 0, std::nullopt, false, true},
             {"solo, minion, none left, one to buy", false, false, State::Minion, 0, 1, std::nullopt, true, false},
             {"solo, minion, none at all", false, false, State::Minion, 0, 0, none, false, false},
             {"captain, minion", true, true, State::Minion, 1, 0, std::nullopt, false, true},
             {"member, minion", true, false, State::Minion, 1, 0, captainOnly, false, false},
             {"member, boss", true, false, State::Boss, 0, 0, captainOnly, false, false},
             {"member, closed", true, false, State::Closed, 0, 0, captainOnly, false, false},
             {"solo, boss, none left", false, false, State::Boss, 0, 0, std::nullopt, false, true},
             {"solo, closed", false, false, State::Closed, 5, 5, std::nullopt, false, false},
             {"solo, boss closed", false, false, State::BossClosed, 5, 5, std::nullopt, false, false},
             {"solo, minion closed", false, false, State::MinionClosed, 5, 5, std::nullopt, false, false},
         }) {
        SCOPED_TRACE(r.name);
        const auto d = DevilSquareController::decideEntry(r.team, r.captain, int(r.state), r.remaining, r.purchasable);
        EXPECT_EQ(d.toast, r.toast);
        EXPECT_EQ(d.offerTicket, r.ticket);
        EXPECT_EQ(d.send, r.send);
    }
}

TEST_F(DevilSquare, ATicketIsOfferedAndBuyingDoesNotEnter) {
    state(State::Minion);
    times(0, 1);
    t.bus().dispatchEvent(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP);
    t.advance(0.05);
    View* box = t.ui().getOpenedUI("AlertView");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getWidget<engine::Label>("lblTitle")->getText(), "购买门票");
    pressAlert("btnYes");
    EXPECT_EQ(wire->sent<P::CS_DEVILSQUARE_BUY_TIMES>(), 1u);
    // Buying must not enter by itself: the entry exists only once the server has reported it.
    EXPECT_EQ(wire->sent<P::CS_ENTER_SQUARE_MAP>(), 0u);
    // The server reports the bought entry; the next press enters.
    times(1, 0);
    t.bus().dispatchEvent(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP);
    EXPECT_EQ(wire->sent<P::CS_ENTER_SQUARE_MAP>(), 1u);
    // In the boss stage a team captain enters without entries.
    t.module<RoleManager>().getRoleBaseVo().setTeamId(9);
    // Both the team id and the captain flag are needed; with the team id alone the player would
    // count as a member and be refused.
    t.module<TeamManager>().setSelfIsCaptain(true);
    state(State::Boss);
    times(0, 0);
    t.bus().dispatchEvent(Event::REQUEST_ENTER_DEVIL_SQUARE_MAP);
    // The wire counts from the start of the test, so 2 means one more than before.
    EXPECT_EQ(wire->sent<P::CS_ENTER_SQUARE_MAP>(), 2u);
}

TEST_F(DevilSquare, LeavingAsksFirstAndSendsOnlyOnYes) {
    enter(SceneType::DevilSquare_Boss);
    // The question is reached by two routes, first through the shared exit request for this scene
    // type and then by calling the controller's handler directly.
    t.module<BossUtil>().requestExithandler(SceneType::DevilSquare_Boss);
    t.advance(0.05);
    pressAlert("btnNo");
    EXPECT_EQ(wire->sent<BossProtocol::CS_EXIT_BOSS_MAP>(), 0u);
    ctrl().onExitBossHandler();
    t.advance(0.05);
    pressAlert("btnYes");
    EXPECT_EQ(wire->sent<BossProtocol::CS_EXIT_BOSS_MAP>(), 1u);
}

// The countdown starts auto-battle and the luck window only while the player is still in the
// minion scene; passing to the boss scene closes the luck window and keeps one listener each.
TEST_F(DevilSquare, TheCountdownAndThePassToTheBossStage) {
    enter(SceneType::Normal);
    // Other modules listen to these events too, so the counts are taken outside the square first
    // and later compared as differences.
    const size_t outside = t.bus().listenerCount(Event::SELECT_TARGET_CHANGE);
    const size_t cdOutside = t.bus().listenerCount(Event::DUP_CD_TIME);
    enter(SceneType::DevilSquare_Minion);
    EXPECT_EQ(t.bus().listenerCount(Event::SELECT_TARGET_CHANGE), outside + 1);
    EXPECT_EQ(t.bus().listenerCount(Event::DUP_CD_TIME), cdOutside + 1);
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t{5});
    ASSERT_EQ(ear.countdowns.size(), 1u);
    EXPECT_EQ(ear.countdowns[0].oddTime, 5);
    // No countdown window runs here, so the test calls the finish callback itself, as the window
    // would at zero.
    ear.countdowns[0].finishCB();
    EXPECT_EQ(ear.autoFights, std::vector<std::string>{"here counter"});

    // This countdown is requested in the minion scene but finishes in the boss scene. The callback
    // must therefore check the scene when it runs, not when it was created, or auto-battle would
    // start in the wrong stage.
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t{3});
    enter(SceneType::DevilSquare_Boss);
    // Going from one square scene straight to the other must not register again, or each event
    // would be handled twice.
    EXPECT_EQ(t.bus().listenerCount(Event::SELECT_TARGET_CHANGE), outside + 1) << "one registration";
    EXPECT_EQ(t.bus().listenerCount(Event::DUP_CD_TIME), cdOutside + 1);
    ear.countdowns.back().finishCB();
    EXPECT_EQ(ear.autoFights.size(), 1u) << "the countdown ended outside the minion scene";

    enter(SceneType::Normal);
    EXPECT_EQ(t.bus().listenerCount(Event::SELECT_TARGET_CHANGE), outside);
    t.bus().dispatchEvent(Event::DUP_CD_TIME, int64_t{5});
    // Two countdowns were recorded inside the square; a third would mean that the listener was
    // left on.
    EXPECT_EQ(ear.countdowns.size(), 2u) << "not heard outside";
}

TEST_F(DevilSquare, ATargetedBossIsReportedAndItsLeavingDropsItsRanking) {
    enter(SceneType::DevilSquare_Boss);
    Livething& minion = monster(801, 9001, LivethingConst::MonsterType::Normal);
    Livething& boss = monster(802, 9002, LivethingConst::MonsterType::Boss);
    auto& scene = t.module<SceneManager>();
    // An ordinary monster is targeted first to show that the report depends on the monster type
    // and not on the change of target alone.
    scene.setSelectTarget(&minion);
    EXPECT_EQ(wire->sent<P::CS_DEVILSQUARE_BOSS_TARGET>(), 0u);
    scene.setSelectTarget(&boss);
    const auto sent = wire->sentOf<P::CS_DEVILSQUARE_BOSS_TARGET>();
    ASSERT_EQ(sent.size(), 1u);
    // The message carries the tid 9002 and not the scene id 802; the ranking is filed under the
    // same tid.
    EXPECT_EQ(sent[0].tid(), 9002);
    EXPECT_EQ(t.module<BossManager>().getBossTidForTrigger(), 9002);

    P::SC_DEVILSQUARE_HURT hurt;
    hurt.set_tid(9002);
    P::pt_devilsquare_hurt* h = hurt.add_list();
    h->set_rank(1);
    h->set_player_id(7001);
    h->set_player_name("我");
    h->set_hurt(500);
    wire->receive(hurt);
    ASSERT_NE(m().getBossHurtList(9002), nullptr);
    EXPECT_EQ(m().getMyHurt(9002).hurt, 500);

    // Removal goes by scene id. Taking away the minion must leave the ranking alone, and only the
    // boss's own departure clears it together with the remembered trigger boss.
    scene.removeSceneObjectData(801, LivethingConst::Monster);
    EXPECT_NE(m().getBossHurtList(9002), nullptr) << "another monster left";
    scene.removeSceneObjectData(802, LivethingConst::Monster);
    EXPECT_EQ(m().getBossHurtList(9002), nullptr);
    EXPECT_EQ(t.module<BossManager>().getBossTidForTrigger(), std::nullopt);
}

TEST_F(DevilSquare, FindingABossWalksToItsRecordAndAKillLogIsAskedFor) {
    enter(SceneType::DevilSquare_Boss, 31001);
    detail({12});
    m().dispatchEvent(DevilSquareManager::LocalEvent::FIND_BOSS, int64_t{99});
    EXPECT_TRUE(ear.autoFights.empty()) << "no record: nothing";
    m().dispatchEvent(DevilSquareManager::LocalEvent::FIND_BOSS, int64_t{12});
    // The request combines the current scene 31001 with the record's position, 12 * 10 and 12 *
    // 20, and asks to fight on meeting the boss.
    EXPECT_EQ(ear.autoFights, std::vector<std::string>{"to 31001 120,240 tid 12 meet"});

    // The getter has a side effect: having no log for the group, it returns nothing and asks the
    // server for one. The answer fills the log, after which the same call returns a value.
    EXPECT_EQ(m().getBossKillLog(3), std::nullopt);
    const auto asked = wire->sentOf<P::CS_DEVILSQUARE_DEAD_REC>();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].boss_tid(), 3);
    P::SC_DEVILSQUARE_DEAD_REC log;
    log.set_boss_tid(3);
    P::pt_devilsquare_dead_rec* r = log.add_list();
    r->set_time(kDevilSquareTestNow);
    r->set_player_name("勇士");
    wire->receive(log);
    EXPECT_TRUE(m().getBossKillLog(3).has_value());
    ASSERT_NE(m().getKillLogRecord(3), nullptr);
    EXPECT_EQ(m().getKillLogRecord(3)->lastKillName, "勇士");
}

} // namespace
