/*
 * Checks services around login on a loaded client, without opening a role screen: the release of
 * the shared role scene, the reset of the own role's data and the brightness setting. Each test
 * puts state straight into a manager, triggers the change and reads back the state, the log or the
 * calls made to the host. For the scene, weak pointers tell a mere release by the manager from the
 * real end of the object.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/global/CoreEvents.h"
#include "core/global/GlobalEventSet.h"
#include "engine/Engine.h"
#include "engine/host/HostBridge.h"
#include "engine/render/EndlessScene.h"
#include "game/login/LoginRoleSceneManager.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/setting/SettingsManager.h"
#include "game/shop/ShopConst.h"
#include "support/client/ClientFixture.h"

namespace {

// A scene loaded as the role screens' stage loads it: the file and its area (0, 0).
std::shared_ptr<engine::Scene> loadedStageScene(ClientFixture& app) {
    auto scene = engine::EndlessScene::create(app.engine().scenes());
    auto loader = engine::EndlessScene::loader(*scene);
    loader->loadScene("scene/empty.scene");
    loader->loadArea(0, 0);
    // The scene is enough for the caller, who can get its loader again through
    // EndlessScene::loader.
    return scene;
}

// Counts how often the gold event arrives and ignores the record, so the amounts have to be
// checked on the role itself.
struct GoldEar : Lifetime {
    int changes = 0;
    void onGold(const CurrencyChangeRecord&) { ++changes; }
};

} // namespace

TEST(LoginRoleScene, ClearingReleasesTheSharedSceneAndKeepsItAliveForItsOtherHolders) {
    ClientFixture app(Start::Loaded);
    auto& scenes = app.module<LoginRoleSceneManager>();
    // Nothing while the record holds no scene, or there is no record.
    scenes.clearCommonScene();
    scenes.CommonSceneData.emplace();
    scenes.clearCommonScene();
    // The log line marks a release that really ran, so its absence shows that both calls above
    // stopped early.
    EXPECT_FALSE(app.log().contains("LoginRoleSceneManager clearCommonScene"));

    std::shared_ptr<engine::Scene> stage = loadedStageScene(app);
    auto loader = engine::EndlessScene::loader(*stage);
    ASSERT_TRUE(loader->isSceneLoaded());
    scenes.CommonSceneData->scene = stage;
    // The root is held weakly and adds no owner: the scene now belongs to the record and to the
    // local stage pointer.
    scenes.CommonSceneData->root = stage->getRoot();
    std::weak_ptr<engine::Scene> watch = stage;
    scenes.clearCommonScene();
    EXPECT_EQ(scenes.CommonSceneData->scene, nullptr);
    // The loader is emptied although the scene object lives on, so another holder keeps a scene
    // without its loaded areas.
    EXPECT_EQ(loader->loadedAreaCount(), 0u);
    EXPECT_EQ(loader->areaCount(), 0u);
    EXPECT_FALSE(loader->isSceneLoaded());
    EXPECT_FALSE(loader->isAttached());
    EXPECT_TRUE(app.log().contains("LoginRoleSceneManager clearCommonScene"));
    // A stage still holding it acts on a live object; once it lets go the scene is gone.
    ASSERT_FALSE(watch.expired());
    EXPECT_NE(stage->getRoot(), nullptr);
    stage.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(scenes.CommonSceneData->root.expired());
}

TEST(LoginRoleScene, TheGameStartReleasesTheScene) {
    ClientFixture app(Start::Loaded);
    auto& scenes = app.module<LoginRoleSceneManager>();
    // The record becomes the sole owner here, so the weak pointer expires as soon as the event
    // makes the manager let go.
    scenes.CommonSceneData.emplace().scene = loadedStageScene(app);
    std::weak_ptr<engine::Scene> watch = scenes.CommonSceneData->scene;
    app.bus().dispatchEvent(Event::GAME_START);
    EXPECT_TRUE(watch.expired());
}

TEST(RoleManagerClear, DropsTheOwnRolesDataAndKeepsTheLiveRecordsListeners) {
    ClientFixture app(Start::Loaded);
    RoleManager& roles = app.module<RoleManager>();
    // Held across clear(), so the zeros read through it later show a record reset in place, not
    // replaced.
    RoleBaseVo& base = roles.getRoleBaseVo();
    base.setID(42);
    base.setName("名");
    base.setLevel(9);
    base.setVipLv(3);
    base.setCamp(1);
    roles.getRoleVo().setAmount(ShopConst::CurrencyType::Gold, 500);
    // The camp is kept in two records, here as 1 and 2, and clear() has to reset both.
    roles.getRoleVo().setCampId(2);
    roles.lock(-1);
    GoldEar ear;
    // Added after the gold was set to 500, so the count starts with clear(): 500 to 0 makes 1, and
    // 0 to 7 makes 2.
    roles.getRoleVo().addEventListener<&GoldEar::onGold>(Event::GOLD_CHANGE, &ear);
    EXPECT_EQ(roles.getRoleVo().getGold(), 500);

    roles.clear();
    EXPECT_EQ(base.getID(), 0);
    EXPECT_EQ(base.getName(), "");
    EXPECT_EQ(base.getLevel(), 0);
    EXPECT_EQ(base.getVipLv(), 0);
    EXPECT_EQ(base.getCamp(), 0);
    EXPECT_EQ(roles.getRoleVo().getGold(), 0);
    EXPECT_EQ(roles.getRoleVo().getCampId(), 0);
    EXPECT_FALSE(roles.isLocked());
    EXPECT_EQ(ear.changes, 1) << "the gold went to 0";
    roles.getRoleVo().setAmount(ShopConst::CurrencyType::Gold, 7);
    EXPECT_EQ(ear.changes, 2) << "the listener stayed";
    // Registered by address, and destroyed before the client because locals go in reverse order,
    // so it is taken off first.
    roles.getRoleVo().removeEventListener<&GoldEar::onGold>(Event::GOLD_CHANGE, &ear);
}

TEST(SettingsBrightness, TheBrightnessIsKeptAndAppliedOnAndroid) {
    ClientFixture app(FixtureOptions{.platform = "Android"}, Start::Loaded);
    SettingsManager& s = app.module<SettingsManager>();
    EXPECT_FALSE(s.getIsUsePhoneBrightness());
    EXPECT_EQ(s.getBrightnessVal(), 125);
    // Counted beforehand so that calls made during startup do not matter; setting the value must
    // add exactly one.
    const size_t before = app.engine().host().callsOf("changeAppBrightness").size();
    s.setBrightnessVal(80);
    EXPECT_EQ(s.getBrightnessVal(), 80);
    auto calls = app.engine().host().callsOf("changeAppBrightness");
    ASSERT_EQ(calls.size(), before + 1);
    // The host gets the value as it was set, without scaling.
    EXPECT_EQ(std::get<nlohmann::json>(calls.back()->args.at(0)), 80);
}
