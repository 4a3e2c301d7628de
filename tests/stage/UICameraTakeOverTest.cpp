/*
 * Checks how the UI camera is borrowed and returned, and apart from that the camera and avatar
 * state a stage relies on. A take remembers the camera in use and sets its own; a give-back
 * restores the remembered one and forgets it. The renderer is asked after each step, since it
 * holds the camera really in use.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/resource/Avatar.h"
#include "engine/scene/Camera.h"
#include "game/common/view3D/UICameraTakeOver.h"
#include "stage/StageRes.h"
#include "support/client/ClientFixture.h"

TEST(UICameraTakeOver, TakesTheUICameraAndGivesTheRememberedOneBackOnce) {
    ClientFixture app{stageRes(), Start::Loaded};
    engine::Renderer& renderer = app.engine().renderer();
    engine::Camera::Ptr own = renderer.getUICamera();
    ASSERT_NE(own, nullptr) << "the game scene's camera serves the UI";
    auto first = engine::Camera::create("first");
    auto second = engine::Camera::create("second");

    UICameraTakeOver t;
    t.giveBack(app.ctx()); // nothing taken: nothing changes
    EXPECT_EQ(renderer.getUICamera(), own);
    t.take(app.ctx(), first);
    EXPECT_TRUE(t.isTaken());
    EXPECT_EQ(renderer.getUICamera(), first);
    t.take(app.ctx(), second);
    EXPECT_EQ(renderer.getUICamera(), second) << "a second take sets its camera";
    t.giveBack(app.ctx());
    EXPECT_EQ(renderer.getUICamera(), own) << "but the one from before the first take comes back";
    // Setting another camera by hand makes a repeated restore visible: had the first give-back not
    // forgotten its camera, own would replace first here.
    app.ctx().game().setUISystemCamera(first);
    t.giveBack(app.ctx());
    EXPECT_EQ(renderer.getUICamera(), first) << "one give-back per take";
}

TEST(UICameraTakeOver, ARememberedCameraThatWentIsNotGivenBack) {
    ClientFixture app{stageRes(), Start::Loaded};
    engine::Renderer& renderer = app.engine().renderer();
    auto passing = engine::Camera::create("passing");
    app.ctx().game().setUISystemCamera(passing);
    auto stage = engine::Camera::create("stage");
    UICameraTakeOver t;
    t.take(app.ctx(), stage);
    // Drops the test's reference while stage is in use. The take-over does not keep the remembered
    // camera alive, so the give-back finds nothing to restore: it ends the take and leaves stage
    // in the renderer.
    passing.reset();
    t.giveBack(app.ctx());
    EXPECT_FALSE(t.isTaken());
    EXPECT_EQ(renderer.getUICamera(), stage);
}

TEST(StageEngine, CameraOrthographicStateAndAvatarMaterialDefines) {
    auto camera = engine::Camera::create("c");
    EXPECT_FALSE(camera->isOrthographic());
    camera->setOrthographic(true);
    camera->setOrthoSize({1280, 720});
    EXPECT_TRUE(camera->isOrthographic());
    EXPECT_EQ(camera->getOrthoSize(), (engine::Vector2{1280, 720}));

    ClientFixture app{stageRes(), Start::Loaded};
    auto avatar = engine::Avatar::create(app.engine().avatars());
    EXPECT_EQ(avatar->getMaterial(0), nullptr) << "nothing loaded";
    avatar->load("avatar/chest.avatar", true);
    engine::Avatar::Material* m = avatar->getMaterial(0);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(avatar->getMaterial(1), nullptr);
    m->appendPixelShaderDefine("GREYON");
    // Appending a define that is already there leaves one entry, so callers may switch the same
    // define on repeatedly.
    m->appendPixelShaderDefine("GREYON");
    EXPECT_EQ(m->pixelShaderDefines.size(), 1u);
    avatar->load("avatar/chest.avatar", true);
    EXPECT_FALSE(avatar->getMaterial(0)->hasPixelShaderDefine("GREYON")) << "a load starts without defines";
    avatar->unload();
    EXPECT_EQ(avatar->getMaterial(0), nullptr);
}
