/*
 * Tests the mine controller as the link between bus events, server packets, windows and the mine
 * model. Requests go out as bus events and are counted on the wire; replies come in over the wire
 * and are judged by toasts, open windows, recorded events and the model's state. Scene changes are
 * played by setting the current scene and announcing it, because what happens on a return depends
 * on the scene left before. Several tests walk through one long sequence in which each step starts
 * from the state the last one left, so their steps cannot be reordered freely.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "camp_mine/CampMineWire.h"
#include "core/global/CoreEvents.h"
#include "core/ui/UI.h"
#include "game/camp/CampEvents.h"
#include "game/camp/CampMineController.h"
#include "game/common/CommonEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/scene/SceneEvents.h"

namespace {

using namespace minetest;
using Scene = SceneConst::SceneType;

struct MineController : MineWire {
    CampMineController& controller() { return t.module<CampMineController>(); }
    // The scene record changes before the event goes out, so a listener that asks for the current
    // scene gets the new one. The short advance gives follow-up work time to run before the caller
    // checks.
    void enter(Scene type, int64_t tid = kFieldScene) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
        t.advance(0.1);
    }
    bool mineOpen() { return t.ui().isOpened(CampMineController::kMineView); }
};

// Each event is sent once and each packet counted once, so an event wired to the wrong packet
// shows up as a 0 and a 2. The two ids differ, so mixing up the rob and the take-back shows as
// well.
TEST_F(MineController, EachRequestSendsItsPacket) {
    t.bus().dispatchEvent(Event::CAMP_MINE_DIG);
    t.bus().dispatchEvent(Event::CAMP_MINE_UPGRADE);
    t.bus().dispatchEvent(Event::CAMP_MINE_GET_LOOT_LIST);
    t.bus().dispatchEvent(Event::CAMP_MINE_GET_AWARD);
    t.bus().dispatchEvent(Event::CAMP_MINE_LOOT, int64_t(4321));
    t.bus().dispatchEvent(Event::CAMP_MINE_TAKE_BACK, int64_t(77));
    t.bus().dispatchEvent(Event::CAMP_MINE_EXIT_SCENE);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_START_MINE>(), 1u);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_UPGRADE_PICK>(), 1u);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 1u);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_GET_INCOME>(), 1u);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_LEAVE_MAP>(), 1u);
    const auto robs = wire.sentOf<M::CS_CAMP_MINE_ROB>();
    ASSERT_EQ(robs.size(), 1u);
    EXPECT_EQ(robs[0].mine_id(), 4321);
    const auto backs = wire.sentOf<M::CS_CAMP_MINE_TAKE_BACK>();
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].log_id(), 77);
}

TEST_F(MineController, TheRobListReplyIsHandedOutInTheServersOrder) {
    BusRecorder ear{t.bus(), Event::CAMP_MINE_LOOT_LIST_BACK};
    // The ids 30, 10, 20 are sorted neither upwards nor downwards, so any sorting on the way would
    // change the recorded line. The empty reply must be handed out too.
    robList({lootRecord(30, 1, 10, 100), lootRecord(10, 2, 20, 200), lootRecord(20, 3, 30, 300)});
    robList({});
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CAMP_MINE_LOOT_LIST_BACK [30,10,20]", "CAMP_MINE_LOOT_LIST_BACK []"}));
}

// Result 1 alone counts as success: 0 for the dig and 2 for the upgrade lead to no request and no
// toast.
TEST_F(MineController, AStartedDigAsksForTheRobListAndUpgradesToastOnSuccessOnly) {
    M::SC_CAMP_MINE_START_MINE refused;
    refused.set_result(0);
    wire.receive(refused);
    M::SC_CAMP_MINE_UPGRADE_PICK notUpgraded;
    notUpgraded.set_result(2);
    wire.receive(notUpgraded);
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 0u);
    EXPECT_TRUE(t.toasts().empty());

    M::SC_CAMP_MINE_START_MINE started;
    started.set_result(1);
    wire.receive(started);
    EXPECT_FALSE(mineOpen());
    EXPECT_EQ(wire.sent<M::CS_CAMP_MINE_ROB_LIST>(), 1u) << "even with no mine window open";
    t.advance(2.0);
    M::SC_CAMP_MINE_UPGRADE_PICK upgraded;
    upgraded.set_result(1);
    wire.receive(upgraded);
    M::SC_CAMP_MINE_GET_INCOME collected;
    collected.set_result(1);
    wire.receive(collected);
    // Exactly two toasts, the upgrade's and then the income's; the started dig adds none.
    EXPECT_EQ(t.toasts(), (std::vector<std::string>{lang(70162), lang(10488)}));
}

TEST_F(MineController, TheMineOpenEventsOpenTheirWindows) {
    t.bus().dispatchEvent(Event::OPEN_CAMP_MINE_VIEW);
    EXPECT_TRUE(mineOpen());
    info(State::Noops);
    t.bus().dispatchEvent(Event::OPEN_CAMP_MINE_PICKAX_VIEW);
    EXPECT_TRUE(t.ui().isOpened(CampMineController::kPickaxView));
    t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::ForcesMine, true);
    t.ui().close(CampMineController::kPickaxView);
    t.ui().close(CampMineController::kMineView);
    // Closed windows get a second to go away, so that the link below is shown to open the window
    // and not to find it still there.
    t.advance(1.0);
    ASSERT_FALSE(mineOpen());
    t.module<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::ForcesMine);
    EXPECT_TRUE(mineOpen()) << "the function-id link";
}

// What opens on the return depends on the scene left, a page chosen in the model and the assist
// flag. The order of the steps matters, since both the page and the flag are used up by one
// return.
TEST_F(MineController, TheReturnFromAMineFightOpensTheMineWindowOrTheChosenPage) {
    BusRecorder pages{t.bus(), Event::OPEN_DAILY_DO_VIEW, Event::OPEN_FAKE_BE_STRONG};
    // Entering the fight scene closes an open mine window; a closed one stays closed.
    t.ui().open(CampMineController::kMineView);
    ASSERT_TRUE(mineOpen());
    enter(Scene::CampMine, SceneConst::CampMineSceneTid);
    t.advance(1.0);
    EXPECT_FALSE(mineOpen());
    enter(Scene::Normal);
    EXPECT_TRUE(mineOpen()) << "back from a rob";
    t.ui().close(CampMineController::kMineView);
    t.advance(1.0);
    enter(Scene::Normal);
    EXPECT_FALSE(mineOpen()) << "from a field scene nothing opens";

    // The lost-fight window's page, once.
    enter(Scene::CampMine, SceneConst::CampMineSceneTid);
    // A chosen page takes the place of the mine window for one return: the page event carries it
    // as tabId=2, and the model holds no value afterwards.
    mine().setJumpFunId(2);
    enter(Scene::Normal);
    EXPECT_FALSE(mineOpen());
    ASSERT_EQ(pages.lines.size(), 1u);
    EXPECT_NE(pages.lines[0].find("tabId=2"), std::string::npos) << pages.lines[0];
    EXPECT_FALSE(mine().getJumpFunId().has_value());

    // An assistant sees nothing, and his own next rob brings the window back.
    controller().setLastIsAssist(true);
    enter(Scene::CampMine, SceneConst::CampMineSceneTid);
    enter(Scene::Normal);
    EXPECT_FALSE(mineOpen());
    EXPECT_FALSE(controller().getLastIsAssist());
    enter(Scene::CampMine, SceneConst::CampMineSceneTid);
    enter(Scene::Normal);
    EXPECT_TRUE(mineOpen());
    // Still the one page event from before: neither return after it opened a page again.
    EXPECT_EQ(pages.lines.size(), 1u);
}

// First the countdown, then the start with its order of effects, then both results. On the start,
// the countdown closes while the flag is still down, the flag goes up before START_FIGHT, and auto
// fight comes last.
TEST_F(MineController, TheFightStartsInItsOrderAndEveryResultEndsIt) {
    BusRecorder bus{t.bus(), Event::SHOW_START_COUNTDOWN, Event::CLOSE_START_COUNTDOWN, Event::START_AUTO_FIGHT};
    std::vector<std::string> order;
    BusRecorder model{mine(), CampMineManager::LocalEvent::START_FIGHT, CampMineManager::LocalEvent::END_FIGHT};
    M::SC_CAMP_MINE_TIME_ON countdown;
    countdown.set_sec(3);
    wire.receive(countdown);
    EXPECT_EQ(bus.lines, std::vector<std::string>{"SHOW_START_COUNTDOWN 3 nil"});

    // One ear that sees the bus and the model in the order of the start.
    struct Order : Lifetime {
        // Both pointers are set before the listeners are added, because the handlers use them
        // without a check. order and the model outlive ear.
        std::vector<std::string>* out = nullptr;
        CampMineManager* m = nullptr;
        void closed() { out->push_back(std::string("close flag=") + (m->getFightIsStart() ? "yes" : "no")); }
        void started() { out->push_back(std::string("start flag=") + (m->getFightIsStart() ? "yes" : "no")); }
        void autoFight(const std::optional<AutoFightVo>&, const std::optional<bool>&) { out->push_back("auto"); }
    } ear;
    ear.out = &order;
    ear.m = &mine();
    // Locked beforehand, so that the unlocked state checked below must come from the start packet.
    t.module<RoleManager>().lock(-1);
    t.bus().addEventListener<&Order::closed>(Event::CLOSE_START_COUNTDOWN, &ear);
    t.bus().addEventListener<&Order::autoFight>(Event::START_AUTO_FIGHT, &ear);
    mine().addEventListener<&Order::started>(CampMineManager::LocalEvent::START_FIGHT, &ear);
    wire.receive(M::SC_CAMP_MINE_START());
    EXPECT_EQ(order, (std::vector<std::string>{"close flag=no", "start flag=yes", "auto"}));
    EXPECT_FALSE(t.module<RoleManager>().isLocked()) << "the character is let go";
    EXPECT_TRUE(mine().getFightIsStart());

    for (int result : {1, 0}) {
        SCOPED_TRACE(result);
        model.clear();
        // The round before has put the flag down, so it is raised again here. The recorder was
        // cleared first, and just END_FIGHT is expected, so raising the flag by hand must not
        // announce START_FIGHT.
        mine().setFightIsStart(true);
        M::SC_CAMP_MINE_FIGHT_RESULT r;
        r.set_type(CampConst::MineResultType::Loot);
        r.set_result(result);
        r.mutable_enemy()->set_name("对手");
        t.log().clear();
        wire.receive(r);
        EXPECT_EQ(model.lines, std::vector<std::string>{"END_FIGHT"});
        EXPECT_FALSE(mine().getFightIsStart());
        // A result of 1 opens the result window, 0 the failure window; the rest of the ending is
        // the same for both.
        EXPECT_NE(t.ui().getOpenedUI(result == 1 ? "CampMineResultView" : "CampMineResultFailedView"), nullptr);
    }
    // The bus and the model were given the address of ear, a local, so its listeners are taken off
    // before it goes out of scope.
    t.bus().removeEventListener<&Order::closed>(Event::CLOSE_START_COUNTDOWN, &ear);
    t.bus().removeEventListener<&Order::autoFight>(Event::START_AUTO_FIGHT, &ear);
    mine().removeEventListener<&Order::started>(CampMineManager::LocalEvent::START_FIGHT, &ear);
}

// Both events must have the same effect, so each round fills the model afresh. The log entry has
// the same id in both rounds: it counts as new the second time because the first round emptied the
// list.
TEST_F(MineController, AReconnectionOrARestartEmptiesTheMineData) {
    for (const EventName<>* name : {&Event::RECONNECTED, &Event::GAME_RESTARTED}) {
        SCOPED_TRACE(name->name());
        info(State::DigOut, 3, 2);
        logs(1, {logRecord(1, LogType::BeLoot, 100)});
        // Makes sure the reminder was up, so that finding it down later proves the reset.
        ASSERT_TRUE(mine().getMainIsRemind());
        t.bus().dispatchEvent(*name);
        EXPECT_FALSE(mine().getNowDigState().has_value());
        EXPECT_TRUE(mine().getLogList().empty());
        EXPECT_FALSE(mine().getMainIsRemind());
        EXPECT_EQ(mine().getMainLogRemindParam(), nullptr);
    }
}

} // namespace
