#pragma once
#include "boss/BossClock.h"
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BossProtocol.pb.h"
#include "core/framework/View.h"
#include "core/global/FeatureRegistry.h"
#include "core/ui/UI.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/boss/BossModes.h"
#include "game/boss/BossUtil.h"
#include "game/boss/devilSquare/DevilSquareController.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/worldBoss/model/WorldBossManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/SceneBaseVo.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "support/client/ServerWire.h"

// Scene types on the bus read as their numbers.
namespace SceneConst {
inline std::string busText(const BusRecorder&, SceneType type) { return std::to_string(int(type)); }
} // namespace SceneConst

namespace bosstest {

using SceneConst::SceneType;
using bossclock::kNow;
using bossclock::kRoleId;

inline std::string sceneName(SceneType t) { return std::to_string(int(t)); }

// A mode controller of a test folder that records what the registry asks of it.
struct RecordingMode : BossModeController {
    explicit RecordingMode(AppContext& ctx) : BossModeController(ctx) { init(); }
    std::vector<std::string> calls;
    void enterBoss(std::optional<SceneType> pre) override {
        calls.push_back("enter " + (pre ? sceneName(*pre) : std::string("none")));
    }
    void exitBoss() override { calls.push_back("exit"); }
    bool offersLoadingData() const override { return true; }
    bool offersOpenView() const override { return true; }
    bool offersExitHandler() const override { return true; }
    void loadingData() override { calls.push_back("load"); }
    void openView(SceneType t) override { calls.push_back("open " + sceneName(t)); }
    void onExitBossHandler() override { calls.push_back("exitHandler"); }
};
struct TestWorldBossController : RecordingMode {
    static constexpr std::string_view kModuleName = "WorldBossController";
    using RecordingMode::RecordingMode;
};
// A name the registry table does not hold.
struct StrayController : RecordingMode {
    static constexpr std::string_view kModuleName = "StrayController";
    using RecordingMode::RecordingMode;
};

// A world-boss data manager whose mode rules the test sets and whose records follow the shared
// manager's rules, which the tests check through it. It is a world-boss manager, so that the
// HUD's world-boss panel, which the mode shows, finds what it reads.
struct TestWorldBossManager : WorldBossManager {
    explicit TestWorldBossManager(AppContext& ctx) : WorldBossManager(ctx) {
        // The shared manager's start: no floors until a test gives them.
        setBossList(std::vector<BossBaseVo>{});
    }
    void reStart() override { BossBaseManager::reStart(); }
    void deleteBossHurt(int64_t tid) override { BossBaseManager::deleteBossHurt(tid); }
    void addBossBornWatch(int64_t tid) override { BossBaseManager::addBossBornWatch(tid); }
    void removeBossBornWatch(int64_t tid) override { BossBaseManager::removeBossBornWatch(tid); }
    void parseBossStateInfoListMsg(const std::vector<BossStateGroup>& groups) override {
        BossBaseManager::parseBossStateInfoListMsg(groups);
    }
    void parseBossStateInfoMsg(const BossStateRecord& state) override { BossBaseManager::parseBossStateInfoMsg(state); }
    void parseBossHurtMsg(int64_t tid, std::vector<BossHurtRecord> list) override {
        BossBaseManager::parseBossHurtMsg(tid, std::move(list));
    }
    void parseBossKillLogMsg(int64_t tid, const std::vector<BossKillRecord>& list) override {
        BossBaseManager::parseBossKillLogMsg(tid, list);
    }
    void parseBossHomeConfigData(const cfg::View& table) override { BossBaseManager::parseBossHomeConfigData(table); }
    int64_t selectBoss = 0;
    std::set<int64_t> suppressed;
    bool limitWeak = false;
    bool canAttack = true;
    std::vector<int64_t> started, killLogAsked, triggered;
    int64_t getSelectBossTid() const override { return selectBoss; }
    bool isLimitLv(std::optional<int64_t> tid) const override { return tid ? suppressed.count(*tid) != 0 : limitWeak; }
    bool isLimitWeak() const override { return limitWeak; }
    bool isCanAttack(int64_t) const override { return canAttack; }
    void startBoss(int64_t tid) override { started.push_back(tid); }
    void requestBossKillLog(int64_t tid) override { killLogAsked.push_back(tid); }
    void enterBossTrigger(int64_t tid) override { triggered.push_back(tid); }
};

// The shipped model row of `Published` makes the test's `T` in its place, published as the
// shipped class, so that lookups of the shipped class find it.
template <class Published, class T>
void replaceModelRow(FeatureRegistry& r) {
    r.modules().Models.at(Published::kModuleName).create = [](AppContext& ctx) {
        return ModulesDefine::Instance::of(std::unique_ptr<Published>(std::make_unique<T>(ctx)));
    };
}

inline void registerTestBossModes(FeatureRegistry& r) {
    replaceModelRow<WorldBossManager, TestWorldBossManager>(r);
    addBossMode<TestWorldBossController>(r);
    addBossMode<StrayController>(r);
}

// Starts the client with the test folder registered after the shipped ones, before loading
// creates the models and controllers.
inline void startWithTestModes(ClientFixture& t) {
    ASSERT_TRUE(t.start());
    FeatureRegistry r(t.ctx());
    registerTestBossModes(r);
    t.finishLoading();
    for (View* v : std::vector<View*>(t.ui().topUIList())) {
        v->destroy();
    }
    t.advance(0.02);
}

// The resources of the boss tests: the shipped ones and a page layout.
inline FixtureOptions bossDeskOptions() {
    FixtureOptions options;
    options.files.emplace_back("ui/test/bossPage.ui", R"({"name": "bossPage", "size": [600, 400]})");
    return options;
}

// A started client with the test world-boss mode beside the shipped wild lands, on the fake game
// server, its role in a field scene.
struct BossDesk : ::testing::Test {
    ClientFixture t{bossDeskOptions(), Start::No};
    std::unique_ptr<ServerWire> wire;

    void SetUp() override {
        startWithTestModes(t);
        wire = std::make_unique<ServerWire>(t);
        ASSERT_TRUE(wire->connect());
        t.module<RoleManager>().getRoleBaseVo().setID(kRoleId);
        t.module<RoleManager>().getRoleBaseVo().setName("我");
        t.ctx().gameManager().setServerTime(kNow);
        t.advance(1.0);
    }
    BossUtil& util() { return t.module<BossUtil>(); }
    BossManager& boss() { return t.module<BossManager>(); }
    TestWorldBossManager& world() { return dynamic_cast<TestWorldBossManager&>(t.module<WorldBossManager>()); }
    TestWorldBossController& worldCtrl() { return t.module<TestWorldBossController>(); }
    DevilSquareController& devilCtrl() { return t.module<DevilSquareController>(); }
    // The scene service enters a scene of that type.
    void enter(SceneType type, int64_t tid = 1001) {
        t.module<SceneManager>().setCurSceneBaseVo({tid, type, false});
        t.bus().dispatchEvent(Event::ENTER_SCENE_SUCCESS);
    }
};

} // namespace bosstest
