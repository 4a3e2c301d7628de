/*
 * Sets up the client that the world boss tests run against and records what it does. SetUp
 * connects a fixture client to the fake server, prepares the role, subscribes the ear to the event
 * bus and then enters a first field scene, so a test body starts from a settled client. Tests push
 * packets or scene changes in through the helpers and read the results from the models, from the
 * ear's lists or from the messages the wire has sent.
 */
#pragma once
#include "boss/BossClock.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WorldBossProtocol.pb.h"
#include "core/common/Lifetime.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/DynTable.h"
#include "game/guide/GuideEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/bag/BagEvents.h"
#include "game/boss/BossEvents.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/worldBoss/WorldBossController.h"
#include "game/boss/worldBoss/WorldBossExtraController.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/common/CommonEvents.h"
#include "game/mainui/MainuiEvents.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

namespace worldbosstest {

using SceneConst::SceneType;
namespace WP = WorldBossProtocol;
using bossclock::kNow;
using bossclock::kRoleId;
// The shipped table: floor 1 (scene 4001) holds 60101 and 60102, floor 2 (4002) 60201 and
// 60202, floor 3 (4003) 60301.
constexpr int64_t kFloor1Scene = 4001;
constexpr int64_t kFloor2Scene = 4002;

// The layout of the first floor's scene: 60101's spawn point stands at (1000, 500, 2000).
inline constexpr const char* kFloor1Layout = R"(return {
    npc_area = {
        [11] = { npcGroupID = 60102, worldPos = { 5000, 0, 5000 } },
        [12] = { npcGroupID = 60101, worldPos = { 1000, 500, 2000 } },
    },
})";

// Hears the events the tests look at on the bus and on the models.
struct Ear : Lifetime {
    std::vector<std::string> autoFight;  // REQUEST_BOSS_AUTO_FIGHT: "tid delay"
    std::vector<int64_t> startAutoFight; // START_AUTO_FIGHT: the request's monster, 0 for none
    std::vector<int> openBoss;           // REQUEST_OPEN_BOSS: the scene type
    std::vector<bool> gainProps;         // DUP_EXIT_PROPS_GET_STATE_CHANGE
    std::vector<bool> watchIcon;         // SHOW_OR_HIDE_WATCH_BOSS_BORN
    int stopAutoFight = 0;
    int commonExitInfo = 0;

    // Keeps both arguments as one string, so a test can compare a whole request at once: tid 60101
    // without a delay gives "60101 now", an absent tid with one gives "nil delay".
    void onAutoFight(const std::optional<int64_t>& tid, const bool& delay) {
        autoFight.push_back((tid ? std::to_string(*tid) : std::string("nil")) + (delay ? " delay" : " now"));
    }
    // A start without a request is stored as 0, so the list still grows by one entry for each
    // event heard. The second argument is dropped.
    void onStartAutoFight(const std::optional<AutoFightVo>& vo, const std::optional<bool>&) {
        startAutoFight.push_back(vo ? vo->monsterTid.single() : 0);
    }
    void onOpenBoss(const SceneType& type, const DynValue&) { openBoss.push_back(int(type)); }
    void onGainProps(const bool& flag) { gainProps.push_back(flag); }
    void onWatchIcon(const bool& flag) { watchIcon.push_back(flag); }
    void onStop() { ++stopAutoFight; }
    void onExitInfo() { ++commonExitInfo; }
};

// The shipped client with the world boss as it is registered, on the fake game server; its
// role is at level 150 in a field scene, the world boss function unlocked.
struct WorldBossDesk : ::testing::Test {
    // Members are destroyed in reverse order, so the ear and the wire go before the client they
    // are attached to.
    ClientFixture t;
    std::unique_ptr<ServerWire> wire;
    Ear ear;

    // The default argument lets the test framework build the fixture without arguments, while a
    // derived fixture can still pass its own options.
    explicit WorldBossDesk(FixtureOptions options = {}) : t(std::move(options), Start::NoWindows) {}

    // A derived fixture that overrides this must call it first, since the wire is null and the
    // role unset until it has run.
    void SetUp() override {
        wire = std::make_unique<ServerWire>(t);
        // A fatal failure here ends SetUp, and the framework then skips the test body, so no test
        // runs on an unconnected client.
        ASSERT_TRUE(wire->connect());
        RoleBaseVo& role = t.module<RoleManager>().getRoleBaseVo();
        role.setID(kRoleId);
        role.setName("我");
        t.ctx().gameManager().setServerTime(kNow);
        // Unlocked before the level is set, because a level change does not work out the
        // recommended boss while the function is locked.
        t.module<ModuleOpenManager>().setModuleOpen(ModuleOpenConst::FunctionId::WorldBoss, true);
        role.setLevel(150);
        auto& bus = t.bus();
        // The ear subscribes before the first scene entry, so it also records whatever that entry
        // raises. A test that compares a whole list has to allow for this.
        bus.addEventListener<&Ear::onAutoFight>(Event::REQUEST_BOSS_AUTO_FIGHT, &ear);
        bus.addEventListener<&Ear::onStartAutoFight>(Event::START_AUTO_FIGHT, &ear);
        bus.addEventListener<&Ear::onOpenBoss>(Event::REQUEST_OPEN_BOSS, &ear);
        bus.addEventListener<&Ear::onGainProps>(Event::DUP_EXIT_PROPS_GET_STATE_CHANGE, &ear);
        bus.addEventListener<&Ear::onWatchIcon>(Event::SHOW_OR_HIDE_WATCH_BOSS_BORN, &ear);
        bus.addEventListener<&Ear::onStop>(Event::STOP_AUTO_FIGHT, &ear);
        bus.addEventListener<&Ear::onExitInfo>(Event::COMMON_EXIT_INFO, &ear);
        enter(SceneType::Normal, 1001);
        t.advance(1.0);
    }
    WorldBossManager& world() { return t.module<WorldBossManager>(); }
    WorldBossController& ctrl() { return t.module<WorldBossController>(); }
    WorldBossExtraController& extra() { return t.module<WorldBossExtraController>(); }
    BossManager& boss() { return t.module<BossManager>(); }
    CampAssistManager& assist() { return t.module<CampAssistManager>(); }

    // The scene service leaves the scene it is in (none before the first) and enters one.
    void enter(SceneType type, int64_t tid) {
        if (entered) {
            t.bus().dispatchEvent(Event::LEAVE_SCENE);
        }
        entered = true;
        // The scene is replaced between the two events: a listener to LEAVE_SCENE still reads the
        // old scene from the manager, one to ENTER_SCENE_SUCCESS already reads the new one.
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
    void enterFloor1() { enter(SceneType::WorldBoss, kFloor1Scene); }

    // Without a relive time the field is left unset rather than set to 0. The packet goes in
    // through the wire, as a message from the server would.
    void inform(int64_t tid, std::optional<int64_t> relive) {
        WP::SC_WORLD_BOSS_INFORM m;
        m.mutable_state()->set_boss_tid(tid);
        if (relive) {
            m.mutable_state()->set_relive_time(*relive);
        }
        wire->receive(m);
    }
    // Writes each enter request as scene and boss: entering for 60102 on floor 1 gives "4001
    // 60102". An empty list means that none was sent.
    std::vector<std::string> sentEnters() {
        std::vector<std::string> out;
        for (const WP::CS_ENTER_WORLD_BOSS_MAP& m : wire->sentOf<WP::CS_ENTER_WORLD_BOSS_MAP>()) {
            out.push_back(std::to_string(m.scene_tid()) + " " + std::to_string(m.boss_tid()));
        }
        return out;
    }

    // Turns true at the first enter and stays so, which makes later calls raise LEAVE_SCENE first.
    bool entered = false;
};

} // namespace worldbosstest
