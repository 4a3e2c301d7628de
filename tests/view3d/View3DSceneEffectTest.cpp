/*
 * Checks how a 3D view stage that shows one effect behaves inside a parent widget, run against a
 * loaded client with its own resource set. A test builds a fresh rig, makes the stage, activates
 * it and feeds it updates; activation brings the scene and its root node, and deactivation drops
 * the scene while the view widget remains. Loads and tweens progress when the fixture is advanced
 * by frames or seconds, so many checks depend on the time given just before them. The recorded bus
 * lines show renderer quality being raised and restored as a pair.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/ui/View3D.h"
#include "game/common/view3D/View3DUISceneEffectComponent.h"
#include "game/effect/EffectManager.h"
#include "game/setting/SettingsManager.h"
#include "view3d/View3DRes.h"

namespace {

using Lines = std::vector<std::string>;
using View3DUISceneEffectComponentStage = View3DUISceneEffectComponent;

// The stage resources with an effect of table scale 150 beside the plain ones.
FixtureOptions sceneEffectRes() {
    FixtureOptions o = view3dRes();
    for (auto& [path, bytes] : o.files) {
        if (path == "config/effect.tbl") {
            // The whole table text is replaced, so every id played in these tests has to be listed
            // here again. Entry 73 has no loop flag, which lets it end by itself.
            bytes = R"(return { [9] = { resource = "test/glow", loop = 1 },
                                [72] = { resource = "test/fire", loop = 1 },
                                [73] = { resource = "test/fire" },
                                [150] = { resource = "test/glow", loop = 1, scale = 150 } })";
        }
    }
    return o;
}

// The client comes first because the recorder is built from its bus. Members are destroyed in
// reverse order, so the recorder is gone before the client.
struct View3DSceneEffectTestRig {
    ClientFixture app{sceneEffectRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("effectArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};

    View3DSceneEffectTestRig() {
        parent->setSize({600, 400});
        app.uiSystem().getRoot()->addChild(parent);
    }
    // The stage is handed back inactive, since some tests call it before activation to check that
    // nothing happens.
    std::unique_ptr<View3DUISceneEffectComponentStage> make() {
        return std::make_unique<View3DUISceneEffectComponentStage>(app.ctx(), View3DUISceneEffectComponentStage::Param{.parent = parent, .scene = "scene/simple.scene"});
    }
};

// Looks at direct children only, so an effect hung on a deeper node is not counted.
std::vector<std::shared_ptr<engine::Effect>> effectsUnder(const engine::Node& root) {
    std::vector<std::shared_ptr<engine::Effect>> out;
    for (const auto& c : root.getChildren()) {
        if (auto e = std::dynamic_pointer_cast<engine::Effect>(c)) {
            out.push_back(e);
        }
    }
    return out;
}

} // namespace

TEST(View3DSceneEffect, TheViewIsCentredAndTheCameraFacesStraightOnWithTheFixedFit) {
    View3DSceneEffectTestRig r;
    r.app.engine().app().setScreenSize({1024, 768});
    auto s = r.make();
    s->active();
    const engine::View3D& view = *s->getView3D();
    EXPECT_EQ(view.getParent(), r.parent.get());
    EXPECT_EQ(view.getAnchorPoint().x, 0.5);
    EXPECT_EQ(view.getAnchorPoint().y, 0.5);
    // Half of the parent's height of 400, which together with the 0.5 anchor puts the view in the
    // vertical middle.
    EXPECT_EQ(view.getPosition().y, 200);
    const engine::Camera& main = *s->getScene()->getMainCamera();
    EXPECT_EQ(main.getWorldRotation().x, 0) << "the layout camera's 10 degrees are not kept";
    EXPECT_EQ(main.getWorldPosition().z, -400);
    EXPECT_EQ(main.getNearClip(), 2);
    // The screen's ratio 1024 / 768 is 1.333 and the design ratio 1280 / 720 is 1.778; the first
    // divided by the second gives 0.75.
    EXPECT_DOUBLE_EQ(main.getZoom(), 0.75);
    EXPECT_EQ(s->getScene()->getRoot()->getChild("ReflectionPlane"), nullptr);
}

TEST(View3DSceneEffect, ASecondActiveRaisesOnceAndOneDeactiveRestoresIt) {
    View3DSceneEffectTestRig r;
    auto s = r.make();
    // Nothing has been raised yet, so there is nothing to restore and no request may go out.
    s->deactive();
    EXPECT_TRUE(r.rec.lines.empty());
    s->active();
    auto scene = s->getScene();
    s->active();
    EXPECT_EQ(s->getScene(), scene);
    EXPECT_EQ(r.rec.lines, (Lines{"REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY " +
                                  std::to_string(r.app.module<SettingsManager>().getQualityLevel() + 1000)}));
    s->deactive();
    s->deactive();
    // One raise and one restore, although both calls were made twice.
    EXPECT_EQ(r.rec.lines.size(), 2u);
    EXPECT_EQ(r.rec.lines.back(), "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY");
    EXPECT_EQ(s->getScene(), nullptr);
    // The view widget outlives the scene, so it has to let go of its reference as well.
    EXPECT_EQ(s->getView3D()->getScene(), nullptr);
}

TEST(View3DSceneEffect, TwoUpdatesLeaveOnlyTheSecondEffect) {
    View3DSceneEffectTestRig r;
    auto s = r.make();
    s->active();
    s->update({.effectId = 9, .async = false});
    // The second update comes before any frame has passed, so the first effect is replaced without
    // having been advanced.
    s->update({.effectId = 72, .async = false});
    r.app.frames(2);
    auto shown = effectsUnder(*s->getSceneRoot());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getResName(), "effect/bin/test/fire.effect");
    EXPECT_EQ(s->getEffect().getId(), 72);
}

TEST(View3DSceneEffect, UpdateLoadsAsynchronouslyUnlessToldOtherwise) {
    struct Case {
        bool async;
        bool loadedAtOnce;
    };
    for (const Case& c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.async);
        View3DSceneEffectTestRig r;
        auto s = r.make();
        s->active();
        View3DUISceneEffectComponentStage::UpdateParam p{.effectId = 9};
        p.async = c.async;
        s->update(p);
        // The effect object exists as soon as update returns, even when its resource is still
        // loading; a test for null does not tell whether it has loaded.
        ASSERT_TRUE(s->getEffect().getEffect());
        EXPECT_EQ(s->getEffect().getEffect()->isLoaded(), c.loadedAtOnce);
        r.app.frames(1);
        EXPECT_TRUE(s->getEffect().getEffect()->isLoaded());
    }
}

TEST(View3DSceneEffect, AnEffectThatEndedByItselfIsNotStoppedAgain) {
    View3DSceneEffectTestRig r;
    auto s = r.make();
    s->active();
    s->update({.effectId = 73, .async = false});
    // Long enough for the unlooped effect 73 to finish, while the stage still holds its handle to
    // it.
    r.app.advance(1.5);
    // The ended effect's wrapper went back to the pool; another user now holds it.
    auto holder = engine::Node::create("holder");
    s->getScene()->getRoot()->addChild(holder);
    NormalEffectHandle other = r.app.module<EffectManager>().play(72, holder, false);
    ASSERT_TRUE(other);
    // This update has to drop the stage's old handle. If that handle still reached the reused
    // wrapper, the stop would hit the other user's effect, which the next three checks would show.
    s->update({.effectId = 9, .async = false});
    EXPECT_TRUE(other);
    ASSERT_TRUE(other.getEffect());
    EXPECT_TRUE(other.getEffect()->isPlaying());
    other.stop();
}

TEST(View3DSceneEffect, SetScaleIsRelativeToTheTableScale) {
    View3DSceneEffectTestRig r;
    auto s = r.make();
    s->setScale(2); // nothing shown: nothing to scale
    s->active();
    s->update({.effectId = 150, .async = false});
    // The table scale is a percentage: 150 / 100 * 2 gives 3 on each axis. Setting 2 directly
    // would lose the table's share.
    s->setScale(2);
    engine::Vector3 scale = s->getEffect().getEffect()->getScale();
    EXPECT_DOUBLE_EQ(scale.x, 3);
    EXPECT_DOUBLE_EQ(scale.y, 3);
    EXPECT_DOUBLE_EQ(scale.z, 3);
}

TEST(View3DSceneEffect, TheRootTweensAlongXAndIsPlacedKeepingItsDepth) {
    View3DSceneEffectTestRig r;
    auto s = r.make();
    s->modelTweenMove(0.5, -100); // no root before activation
    s->setModelPos(1, 2);
    s->active();
    const engine::Node::Ptr& root = s->getSceneRoot();
    // Different values for y and z make it visible when a move overwrites a coordinate it should
    // keep.
    root->setPosition({0, 5, 7});
    s->modelTweenMove(0.5, -100);
    r.app.advance(0.25);
    EXPECT_GT(root->getPosition().x, -100);
    EXPECT_LT(root->getPosition().x, 0);
    // 0.25 and 0.3 seconds add up to 0.55, just past the tween's 0.5, so the end value must be
    // reached exactly.
    r.app.advance(0.3);
    EXPECT_DOUBLE_EQ(root->getPosition().x, -100);
    EXPECT_DOUBLE_EQ(root->getPosition().y, 5);
    s->modelTweenRight(0.5, 40);
    r.app.advance(0.6);
    // The move to the right counts from where the root stands: -100 + 40 is -60.
    EXPECT_DOUBLE_EQ(root->getPosition().x, -60);
    s->setModelPos(10, 20);
    EXPECT_DOUBLE_EQ(root->getPosition().x, 10);
    EXPECT_DOUBLE_EQ(root->getPosition().y, 20);
    // Placing takes x and y only; the depth of 7 set at the start survives both tweens and the
    // placement.
    EXPECT_DOUBLE_EQ(root->getPosition().z, 7);
}

TEST(View3DSceneEffect, BothProjectionsTakeTheScreenAsOrthographicSize) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho);
        View3DSceneEffectTestRig r;
        r.app.engine().app().setScreenSize({1000, 500});
        auto s = r.make();
        s->active();
        s->setCameraIsOrthographic(ortho);
        const engine::Camera& main = *s->getScene()->getMainCamera();
        EXPECT_EQ(main.isOrthographic(), ortho);
        // The size is checked in the perspective case too, so a later switch to orthographic finds
        // it already set.
        EXPECT_EQ(main.getOrthoSize().x, 1000);
        EXPECT_EQ(main.getOrthoSize().y, 500);
    }
}

TEST(View3DSceneEffect, TheSmallWindowFitTakesTheParentsHeightAndDropsTheZoom) {
    View3DSceneEffectTestRig r;
    r.app.engine().app().setScreenSize({1024, 768});
    auto s = r.make();
    s->active();
    // Taken before the fit, because this stage changes the view's height to the parent's 400 and
    // leaves its width alone.
    double width = s->getView3D()->getScreenWidth();
    s->adaptView3DToSamllWindow();
    EXPECT_EQ(s->getScene()->getMainCamera()->getZoom(), 1.0);
    EXPECT_EQ(s->getView3D()->getScreenHeight(), 400);
    EXPECT_EQ(s->getView3D()->getScreenWidth(), width);
}

TEST(View3DSceneEffect, TheWingPlacementTakesOnlyTheScreenPointsX) {
    View3DSceneEffectTestRig r;
    auto s = r.make();
    s->active();
    const engine::Node::Ptr& root = s->getSceneRoot();
    engine::Vector3 before = root->getWorldPosition();
    const engine::Camera& camera = *s->getView3D()->getCamera();
    double depth = camera.worldToView(before).z;
    // The expected point lies under the given screen position at the root's own depth from the
    // camera. Another depth would give another world x in a perspective view.
    engine::Vector3 w = camera.screenToWorld({0.25, 0.5}, depth);
    s->setWingPosAdaptToScreen(0.25, 0.5);
    engine::Vector3 after = root->getWorldPosition();
    EXPECT_NEAR(after.x, w.x, 1e-9);
    // Without this check the test would also pass if the root had never moved.
    EXPECT_NE(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
}
