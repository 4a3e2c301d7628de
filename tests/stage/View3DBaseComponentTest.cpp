/*
 * Drives the base stage through its life on a loaded client and looks at the three things it
 * touches: the View3D widget under the parent, the scene built for it and the quality events on
 * the bus. Construction makes or adopts the widget only. Activation loads and sets up a scene,
 * shows it and sends one raise; deactivation takes the scene down, sends one restore and keeps the
 * widget for the next activation. A resource that lacks a needed node leaves the stage inactive,
 * with no event sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/framework/TwoPhase.h"
#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/Effect.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/scene/SectorAgent.h"
#include "engine/ui/View3D.h"
#include "engine/ui/WidgetKinds.h"
#include "game/common/view3D/View3DBaseComponent.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/setting/SettingsManager.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"
#include "stage/StageRes.h"

namespace {

using Lines = std::vector<std::string>;

// A loaded client, a window widget to hold the stage and the quality events recorded.
struct View3DBaseComponentTestRig {
    // Declared first because the recorder's initialiser uses app.bus(). Members are destroyed in
    // reverse order, so the client also outlives the recorder and the parent reference.
    ClientFixture app{stageRes(), Start::Loaded};
    engine::Widget::Ptr parent = engine::Widget::create("modelArea");
    BusRecorder rec{app.bus(), Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY,
                    Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY};

    View3DBaseComponentTestRig() {
        parent->setSize({600, 400});
        app.uiSystem().getRoot()->addChild(parent);
    }
    // Builds a stage without activating it. The rig's parent replaces the one in the parameters,
    // and an empty scene becomes the role scene, so a test names only what it changes.
    framework::Owned<View3DBaseComponent> stage(StageParams p = {}) {
        p.parent = parent;
        if (p.scene.empty()) {
            p.scene = "scene/role_simple.scene";
        }
        return framework::make<View3DBaseComponent>(app.ctx(), std::move(p));
    }
    // The raise event as the recorder writes it: the name, a space and the current quality level
    // plus 1000, so level 2 reads 1002. It is computed at each call, so a test must not change the
    // level between the activation and the comparison.
    std::string raise() {
        return "REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY " +
               std::to_string(app.module<SettingsManager>().getQualityLevel() + 1000);
    }
};

// The restore carries no level, so its recorded line is the bare event name.
constexpr const char* kRestore = "REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY";

} // namespace

TEST(StageBase, TheStageWidgetIsAView3DChildOfTheParentShowingNothingUntilActive) {
    View3DBaseComponentTestRig r;
    auto s = r.stage();
    const auto& w = s->getView3D();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->kind(), "View3D");
    EXPECT_EQ(w->getParent(), r.parent.get());
    EXPECT_EQ(w->getName(), "View3D");
    EXPECT_EQ(w->getOrder(), 9999);
    EXPECT_EQ(w->getAnchorPoint(), (engine::Vector2{0.5, 1}));
    // Half the parent's width and its full height: 600 / 2 = 300 and 400. With the anchor at {0.5,
    // 1} the widget is centred across the parent, with its anchored edge at y = 400.
    EXPECT_EQ(w->getPosition(), (engine::Vector2{300, 400}));
    EXPECT_TRUE(w->getAlphaSupport());
    EXPECT_EQ(w->getScreenWidth(), r.app.engine().app().getScreenSize().width);
    EXPECT_EQ(w->getScreenHeight(), r.app.engine().app().getScreenSize().height);
    EXPECT_EQ(w->getViewport()->getRenderPath().path, "RenderPaths/Toon.rp");
    EXPECT_EQ(w->getViewport()->getRenderPath().getShaderParameter("BloomHDRThreshold"), 0.925);
    EXPECT_EQ(w->getViewport()->getRenderPath().getShaderParameter("BloomHDRBlurRadius"), 1.0);
    EXPECT_FALSE(w->isShowing());
    EXPECT_EQ(s->getScene(), nullptr);
    EXPECT_TRUE(r.rec.lines.empty());

    // The widget kind is one of the layout's kinds, and a stage takes over a parent's child of
    // that kind and name.
    EXPECT_EQ(engine::createWidgetOfKind("View3D")->kind(), "View3D");
    auto again = r.stage();
    EXPECT_EQ(again->getView3D(), w);
}

TEST(StageBase, ASecondActiveOrDeactiveSendsNothingAndEachActivationLoadsTheSceneAgain) {
    View3DBaseComponentTestRig r;
    auto s = r.stage();
    s->active();
    ASSERT_TRUE(s->isActived());
    engine::StageScene::Ptr first = s->getScene();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), "View3DBaseComponent");
    EXPECT_EQ(first->counters().loads, 1);
    EXPECT_TRUE(first->isAreaLoaded(0, 0));
    // One line and no more: the loads counter and the recorder together show that one activation
    // loads once and raises once.
    EXPECT_EQ(r.rec.lines, (Lines{r.raise()}));

    s->active();
    EXPECT_EQ(s->getScene(), first) << "a second active builds nothing";
    EXPECT_EQ(r.rec.lines, (Lines{r.raise()})) << "and sends no second raise";

    const auto widget = s->getView3D();
    EXPECT_EQ(widget->getScene(), first->getScene());
    EXPECT_EQ(widget->getCamera(), first->getMainCamera());

    // The weak pointer watches the scene without owning it. The test's own reference has to go
    // before deactive, or the scene would live on through it and the expiry check below would
    // fail.
    std::weak_ptr<engine::StageScene> gone = first;
    first.reset();
    s->deactive();
    EXPECT_FALSE(s->isActived());
    EXPECT_TRUE(gone.expired()) << "the stage was the scene's only owner";
    EXPECT_FALSE(widget->isShowing());
    EXPECT_EQ(widget->getParent(), r.parent.get()) << "the stage widget stays";
    EXPECT_EQ(s->getSceneRoot(), nullptr);
    s->deactive();
    EXPECT_EQ(r.rec.lines, (Lines{r.raise(), kRestore})) << "one restore";

    // Activating again after a full stop must behave like the first time: a fresh scene with its
    // own counters, hence loads is 1 and not 2, shown in the widget that was kept.
    s->active();
    ASSERT_NE(s->getScene(), nullptr);
    EXPECT_EQ(s->getScene()->counters().loads, 1) << "a new scene, loaded from the resource";
    EXPECT_EQ(s->getView3D(), widget) << "the same widget";
    EXPECT_EQ(widget->getScene(), s->getScene()->getScene());
    s->deactive();
    EXPECT_EQ(r.rec.lines, (Lines{r.raise(), kRestore, r.raise(), kRestore}));
}

TEST(StageBase, TheReleaseUnloadsClearsUnloadsAndDetachesTheScene) {
    View3DBaseComponentTestRig r;
    auto s = r.stage();
    s->active();
    engine::StageScene::Ptr held = s->getScene(); // kept only to read its counters
    s->deactive();
    // Comparing the whole counter set also catches a step done twice or left out: one load and one
    // area load are matched by one area unload, one clear, one unload and one detach.
    EXPECT_EQ(held->counters(),
              (engine::StageScene::Counters{
                  .loads = 1, .areaLoads = 1, .areaUnloads = 1, .areaClears = 1, .unloads = 1, .detaches = 1}));
    EXPECT_TRUE(held->isDetached());
    EXPECT_TRUE(held->getRoot()->getChildren().size() == 1u) << "only the always-live node is left";
}

TEST(StageBase, TheSceneBuildSetsLightsFogPostEffectsRootCameraAndReflection) {
    View3DBaseComponentTestRig r;
    auto s = r.stage();
    s->active();
    engine::StageScene& scene = *s->getScene();
    EXPECT_FALSE(scene.getLightmapsEnabled());
    EXPECT_EQ(scene.getFogColor(), (engine::Color4F{0, 0, 0, 0}));
    const engine::PostEffectSettings& fx = scene.getPostEffects();
    EXPECT_TRUE(fx.fxaa2 && fx.fxaa3 && fx.noise && fx.glow);
    EXPECT_FALSE(fx.hdr || fx.bloom) << "HDR and bloom are not touched";
    // The settings refer to the viewport through a lockable, non-owning pointer. Both the main and
    // the post-effect viewport must be the widget's own, or the effects would be applied to some
    // other view.
    EXPECT_EQ(scene.getRenderSettings().mainViewport.lock(), s->getView3D()->getViewport());
    EXPECT_EQ(scene.getRenderSettings().postEffectViewport.lock(), s->getView3D()->getViewport());

    ASSERT_NE(s->getSceneRoot(), nullptr);
    EXPECT_EQ(s->getSceneRoot()->getName(), "Node");
    EXPECT_EQ(s->getSceneRoot()->getParent()->getName(), "Stage") << "found anywhere under the root";
    auto agent = s->getSceneRoot()->getComponent<engine::SectorAgent>(engine::SectorAgent::kComponentName);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->getRadius(), 5000);

    // The node named Camera in the resource sets the pose. The cast proves it is a camera, then
    // the main camera must match it in position and direction; the 10 is the pitch in degrees
    // expected from it.
    auto authored = std::dynamic_pointer_cast<engine::Camera>(scene.findNode("Camera"));
    ASSERT_NE(authored, nullptr);
    const engine::Camera::Ptr& main = scene.getMainCamera();
    EXPECT_EQ(main->getWorldPosition(), authored->getWorldPosition());
    EXPECT_NEAR(main->getWorldRotation().x, 10, 1e-9);
    EXPECT_NEAR(main->getWorldDirection().y, authored->getWorldDirection().y, 1e-12);
    EXPECT_EQ(main->getNearClip(), 1);
    EXPECT_EQ(main->getFarClip(), 5000);

    engine::Node::Ptr panel = scene.getRoot()->getChild("ReflectionPlane");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getPosition(), (engine::Vector3{0, -3, 0})) << "copied from ReflectNode";
    EXPECT_EQ(panel->getScale(), (engine::Vector3{2, 2, 2}));
    auto rp = panel->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->fresnelPower, 1.0);
    EXPECT_EQ(rp->waterTint, (engine::Vector3{1, 1, 1}));
    EXPECT_EQ(rp->model, "model/reflect/show_back02.mdl");
    EXPECT_EQ(rp->noiseTexture, "model/reflect/texture/login_bg01.jpg");
    EXPECT_FALSE(rp->castShadows);
}

// Two stages use one parent in turn. The first is deactivated before the second is made, because
// the second adopts the View3D child the first one left there.
TEST(StageBase, WithoutShowRPThereIsNoPanelAndWithoutReflectNodeItStandsAtTheFallback) {
    View3DBaseComponentTestRig r;
    auto off = r.stage({.showRP = false});
    off->active();
    EXPECT_EQ(off->getScene()->findNode("ReflectionPlane"), nullptr);
    off->deactive();

    auto plain = r.stage({.scene = "scene/get_empty.scene"});
    plain->active();
    engine::Node::Ptr panel = plain->getScene()->findNode("ReflectionPlane");
    ASSERT_NE(panel, nullptr);
    // This scene gives the panel no node to copy from, so it gets a fixed place and unit scale,
    // unlike the role scene, where the copied values are {0, -3, 0} and a scale of 2.
    EXPECT_EQ(panel->getPosition(), (engine::Vector3{0, -7, 0}));
    EXPECT_EQ(panel->getScale(), (engine::Vector3{1, 1, 1}));
}

// The zoom follows the window's shape against 16:9 and stops at 1. For 1024 x 768 the aspect is
// 1.333, and 1.333 / 1.778 = 0.75; for 2340 x 1080 it is 2.167, wider than 1.778, so the zoom
// stays 1. The reflection texture takes the same factor, to stay in step with the camera.
TEST(StageBase, ATallerWindowZoomsTheCameraAndTheReflectionAndAWiderOneLeavesThem) {
    struct Case {
        engine::Size screen;
        double cameraZoom;
        double reflectionZoom;
    };
    for (const Case& c : {Case{{1024, 768}, 0.75, 0.75}, Case{{2340, 1080}, 1.0, 1.0}}) {
        SCOPED_TRACE(c.screen.width);
        View3DBaseComponentTestRig r;
        // The size is set before the stage is made, since the widget takes its screen size from
        // the window when it is constructed.
        r.app.engine().app().setScreenSize(c.screen);
        auto s = r.stage();
        s->active();
        EXPECT_DOUBLE_EQ(s->getScene()->getMainCamera()->getZoom(), c.cameraZoom);
        auto rp = s->getScene()
                      ->findNode("ReflectionPlane")
                      ->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        EXPECT_DOUBLE_EQ(rp->textureZoom, c.reflectionZoom);
        EXPECT_EQ(s->getView3D()->getScreenWidth(), c.screen.width);
        EXPECT_DOUBLE_EQ(s->getScene()->getMainCamera()->getAspect(), c.screen.width / c.screen.height)
            << "the camera takes the stage widget's aspect";

        // Adapting replaces the window's size by the parent's 600 x 400 and puts the camera's zoom
        // back to 1, so the 0.75 of the tall case must be gone.
        s->adaptView3DToSamllWindow();
        EXPECT_EQ(s->getScene()->getMainCamera()->getZoom(), 1.0);
        EXPECT_EQ(s->getView3D()->getScreenWidth(), 600) << "the base takes the parent's width";
        EXPECT_EQ(s->getView3D()->getScreenHeight(), 400);
    }
}

TEST(StageBase, QualityLevelTwoRaisesWith1002) {
    View3DBaseComponentTestRig r;
    // Set before the activation, because the raise carries the level in force when it is sent.
    ASSERT_TRUE(r.app.engine().quality().setLevel(2));
    auto s = r.stage();
    s->active();
    EXPECT_EQ(r.rec.lines, (Lines{"REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY 1002"}));
}

TEST(StageBase, MakeSceneThroughSwitchesThePassesOffOnlyWhileActive) {
    View3DBaseComponentTestRig r;
    auto s = r.stage();
    s->makeSceneThrough(); // inactive: nothing to act on
    s->adaptView3DToSamllWindow();
    // The full window width shows that the call above did nothing: on an active stage it would
    // have become 600.
    EXPECT_EQ(s->getView3D()->getScreenWidth(), r.app.engine().app().getScreenSize().width);
    s->active();
    engine::PostEffectSettings& fx = s->getScene()->getPostEffects();
    // The scene build leaves these two off, so they are switched on first; otherwise the check
    // below would hold without makeSceneThrough doing anything.
    fx.hdr = fx.bloom = true;
    s->makeSceneThrough();
    EXPECT_FALSE(fx.hdr || fx.bloom || fx.glow || fx.fxaa2 || fx.fxaa3);
    EXPECT_TRUE(fx.noise);
}

TEST(StageBase, AnEffectSectorWithinReachStartsItsLoopingEffectWhichGoesWithTheScene) {
    View3DBaseComponentTestRig r;
    auto s = r.stage();
    s->active();
    engine::Node::Ptr fire = s->getScene()->findNode("sector_fire");
    engine::Node::Ptr other = s->getScene()->findNode("sector_other");
    engine::Node::Ptr far = s->getScene()->findNode("sector_far");
    ASSERT_TRUE(fire && other && far);
    // Sectors are entered as frames run, not during active. The effect becomes a child of its
    // sector node, so the number of children tells how often the sector was entered.
    r.app.frames(2);
    ASSERT_EQ(fire->getChildren().size(), 1u) << "entered once";
    auto effect = std::dynamic_pointer_cast<engine::Effect>(fire->getChildren()[0]);
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isLoop());
    EXPECT_TRUE(effect->isPlaying() || effect->isPlayPending());
    EXPECT_TRUE(other->getChildren().empty()) << "not an effect sector";
    EXPECT_TRUE(far->getChildren().empty()) << "beyond the radius";
    // More frames inside the same sector must not start a second effect.
    r.app.frames(2);
    EXPECT_EQ(fire->getChildren().size(), 1u);

    // Each strong reference is dropped before the deactivation, the nodes included, since a node
    // keeps its children alive and fire owns the effect.
    std::weak_ptr<engine::Effect> weak = effect;
    effect.reset();
    fire.reset();
    other.reset();
    far.reset();
    s->deactive();
    r.app.frames(2);
    EXPECT_TRUE(weak.expired()) << "the effect went with the scene";
}

TEST(StageBase, AResourceWithoutCameraOrWithoutTheModelRootIsRefused) {
    struct Case {
        const char* scene;
        const char* node;
        const char* missing;
    };
    // Each row breaks one need: no camera, no node of the name asked for as model root, no scene
    // file. The last column is the text the log must name besides the scene, so that the message
    // says what was missing.
    for (const Case& c :
         {Case{"scene/no_camera.scene", "Node", "Camera"}, Case{"scene/get_empty.scene", "Node_wing", "Node_wing"},
          Case{"scene/none.scene", "Node", "none.scene"}}) {
        SCOPED_TRACE(c.scene);
        View3DBaseComponentTestRig r;
        auto s = r.stage({.scene = c.scene, .node = c.node});
        s->active();
        EXPECT_FALSE(s->isActived());
        EXPECT_EQ(s->getScene(), nullptr);
        EXPECT_FALSE(s->getView3D()->isShowing());
        EXPECT_TRUE(r.rec.lines.empty()) << "no raise, so no restore is owed";
        EXPECT_TRUE(r.app.log().contains(c.scene));
        EXPECT_TRUE(r.app.log().contains(c.missing));
        // Deactivating a stage that was refused must stay silent too: a restore is sent only
        // against a raise.
        s->deactive();
        EXPECT_TRUE(r.rec.lines.empty());
    }
}
