/*
 * Exercises the 3D stage that the role screens share and the manager that hands it out against a
 * count of holds. StageRig takes the stage the way a screen does, while the tests of whole screens
 * go through RoleKit. A screen's release drops a hold and the last one ends the stage, but the
 * shared scene stays in the manager's record until the game starts, login returns or it is
 * cleared. The remaining tests drive glides, dragging, shadows and the zoom, and a stage that owns
 * a private scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/global/CoreEvents.h"
#include "engine/Engine.h"
#include "engine/scene/Light.h"
#include "engine/scene/ReflectionPlane.h"
#include "engine/scene/SceneSystem.h"
#include "game/common/view3D/View3DEvents.h"
#include "game/login/LoginController.h"
#include "login/RoleScreensKit.h"

namespace {

using Param = View3DCreatePlayerModelComponent::Param;

// A stage as a role screen takes it, on a widget of its own.
struct StageRig {
    // Declared first, so the client exists before the area is made and is destroyed after it.
    RoleKit k;
    engine::Widget::Ptr area = engine::Widget::create("modelArea");

    StageRig() {
        // Touchable, as a role screen's stage area is, with the login window gone as it is
        // when a role screen opens.
        k.ui().close("LoginIntranetView");
        // The drags below use x from 50 to 599, which stays inside this width.
        area->setSize({600, 720});
        area->setTouchEnabled(true);
        k.app.uiSystem().getRoot()->addChild(area);
    }
    // Leaves the shared record unset. Used as it is, it gives a stage with a scene of its own;
    // take() adds the record.
    Param param() {
        Param p;
        p.parent = area;
        p.scene = "scene/empty.scene";
        return p;
    }
    // Takes one more hold on the one stage with each call, so a test needs as many calls of
    // destroyShowPlayerComponent to end it. The scene is put into the record before the stage is
    // created, because the stage is given that record to work on.
    View3DCreatePlayerModelComponent& take() {
        LoginRoleSceneManager& m = k.scenes();
        if (!m.CommonSceneData) {
            m.CommonSceneData.emplace();
        }
        Param p = param();
        m.initCommonScene(*m.CommonSceneData, p);
        // Points at the manager's own record, not a copy, so the manager can drop the scene while
        // the stage is still in use.
        p.sceneData = &*m.CommonSceneData;
        p.delayReleaseScene = true;
        View3DCreatePlayerModelComponent& s = m.createShowPlayerComponent(p);
        // A repeated take gets the stage already active; activating it again would risk a second
        // open event, and one is expected for two takes.
        if (!s.isActived()) {
            s.active();
        }
        s.addToParent(area);
        return s;
    }
    // Compares whole lines, so a line that merely contains the text is not counted.
    int loggedLines(const std::string& text) {
        int n = 0;
        for (const auto& l : k.app.log().lines) {
            n += l.text == text;
        }
        return n;
    }
};

// Compares by distance, since positions reached by a glide or through parent nodes need not be
// bit-equal.
bool near(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).length() < 1e-6; }

} // namespace

TEST(RolePreviewStage, BothRoleScreensShareOneSceneThatStaysUntilTheGameStartsOrLoginReturns) {
    // The first pass closes one screen before the other opens, so the scene must survive a moment
    // without a hold. The second has both open, and the count goes 1, 2, 1 with the stage handed
    // over. The passes also differ in how the scene is released at the end.
    for (bool controllerOrder : {true, false}) {
        SCOPED_TRACE(controllerOrder ? "closed, then opened" : "opened over the open one");
        RoleKit k;
        k.roles({{.id = 7}});
        k.openSelect();
        View3DCreatePlayerModelComponent* first = k.stage();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(k.scenes().getCount(), 1);
        if (controllerOrder) {
            k.app.bus().dispatchEvent(Event::OPEN_LOGIN_CREATE_ROLE_VIEW);
            EXPECT_FALSE(k.opened("LoginSelectRoleView"));
        } else {
            k.openCreate();
            EXPECT_EQ(k.stage(), first) << "the stage is handed over";
            EXPECT_EQ(k.scenes().getCount(), 2);
            k.ui().close("LoginSelectRoleView");
        }
        ASSERT_TRUE(k.opened("LoginCreateRoleView"));
        EXPECT_EQ(k.scenes().getCount(), 1);
        ASSERT_NE(k.stage(), nullptr);
        EXPECT_TRUE(k.stage()->isActived());
        // One build for two screens: the second one found the scene in the record.
        EXPECT_EQ(k.sceneBuilds(), 1);
        ASSERT_TRUE(k.scenes().CommonSceneData->stageScene);
        EXPECT_EQ(k.scenes().CommonSceneData->stageScene->counters().loads, 1);

        k.ui().close("LoginCreateRoleView");
        EXPECT_EQ(k.stage(), nullptr);
        EXPECT_EQ(k.scenes().getCount(), 0);
        // Weak, so that the test does not itself keep the scene alive and the expiry below means
        // something.
        std::weak_ptr<engine::Scene> scene = k.scenes().CommonSceneData->scene;
        ASSERT_FALSE(scene.expired()) << "still loaded with no screen open";
        EXPECT_TRUE(k.scenes().CommonSceneData->stageScene->isLoaded());

        // The two ways of releasing the scene: the start of the game, and going back to login.
        if (controllerOrder) {
            k.app.bus().dispatchEvent(Event::GAME_START);
        } else {
            k.flow().doBackLogin();
        }
        EXPECT_EQ(k.scenes().CommonSceneData->scene, nullptr);
        EXPECT_TRUE(scene.expired());
        // The next role screen builds it again.
        k.settle(2);
        k.openSelect();
        EXPECT_EQ(k.sceneBuilds(), 2);
    }
}

TEST(RolePreviewStage, TheLastReleaseDeactivatesTheStageAndGivesTheWeatherBackToTheWorld) {
    StageRig r;
    r.k.bus().listen(Event::REQUEST_UIVIEW3D_OPEN_CHANGE_RENDERER_QUALITY);
    r.k.bus().listen(Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY);
    LoginRoleSceneManager& m = r.k.scenes();
    View3DCreatePlayerModelComponent& s = r.take();
    // The same object comes back, with the count raised to 2.
    EXPECT_EQ(&r.take(), &s);
    EXPECT_EQ(m.getCount(), 2);
    EXPECT_EQ(r.loggedLines("LoginRoleSceneManager createShowPlayerComponent"), 1) << "made once";
    EXPECT_EQ(r.k.bus().only("REQUEST_UIVIEW3D_OPEN").size(), 1u) << "activated once";
    // Ties the weather to the stage's scene, so there is something to hand back at the last
    // release.
    s.enterWeather("rain");
    engine::WeatherSystem& weather = r.k.app.engine().scenes().weather();
    EXPECT_EQ(weather.getScene(), s.getScene());

    // Two holds are out, so this one lowers the count and leaves the stage active, with no close
    // event.
    m.destroyShowPlayerComponent();
    EXPECT_EQ(m.getCount(), 1);
    ASSERT_EQ(m.getShowPlayerComponent(), &s);
    EXPECT_TRUE(s.isActived());
    EXPECT_TRUE(r.k.bus().only("REQUEST_UIVIEW3D_CLOSE").empty());

    m.destroyShowPlayerComponent();
    EXPECT_EQ(m.getCount(), 0);
    EXPECT_EQ(m.getShowPlayerComponent(), nullptr);
    EXPECT_EQ(r.k.bus().only("REQUEST_UIVIEW3D_CLOSE").size(), 1u);
    // The weather system belongs to the engine and outlives the stage, so it must point at the
    // game's scene again, with no weather left on.
    EXPECT_EQ(weather.getScene(), r.k.app.game().getScene());
    EXPECT_EQ(weather.getWeather(), "");
    EXPECT_EQ(r.loggedLines("LoginRoleSceneManager destroyShowPlayerComponent"), 1);

    // A release with no stage leaves the count at 0, so the next holder is not freed early.
    m.destroyShowPlayerComponent();
    EXPECT_EQ(m.getCount(), 0);
    r.take();
    r.take();
    // Two takes from 0 give 2, and this release leaves 1. Had the release without a stage counted
    // down to -1, the takes would give 1 and the stage would end here, under its second holder.
    m.destroyShowPlayerComponent();
    EXPECT_NE(m.getShowPlayerComponent(), nullptr);
    m.destroyShowPlayerComponent();
    EXPECT_EQ(m.getShowPlayerComponent(), nullptr);

    // The hold count is a trace of normal use: no error line for it.
    for (const std::string& line : r.k.app.log().at(0)) {
        EXPECT_EQ(line.find("ShowPlayerComponent--->>"), std::string::npos) << line;
    }
}

TEST(RolePreviewStage, TheSharedSceneIsBuiltOnceWithItsLightsSkyAndReflectionPlane) {
    StageRig r;
    View3DCreatePlayerModelComponent& s = r.take();
    const CommonSceneData& data = *r.k.scenes().CommonSceneData;
    ASSERT_TRUE(data.scene);
    EXPECT_EQ(s.getScene(), data.scene);
    EXPECT_EQ(data.root.lock(), r.k.sceneNode("Node"));
    EXPECT_EQ(data.initSplit, 260) << "the shadow-casting light's first split";
    // The stage takes over the split stored in the record; it is the value the shadow range
    // returns to after a change.
    EXPECT_EQ(s.getInitCascade(), 260);
    auto sun = r.k.sceneNode("sun_vertex")->getComponent<engine::Light>(engine::Light::kComponentName);
    EXPECT_TRUE(sun->perVertex);
    // The main camera stands where "Camera" does.
    EXPECT_TRUE(near(data.scene->getMainCamera()->getWorldPosition(), r.k.sceneNode("Camera")->getWorldPosition()));
    // The plane stands at the root with the scale of "ReflectNode".
    engine::Node::Ptr plane = r.k.sceneNode("ReflectionPlane");
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE(near(plane->getPosition(), r.k.sceneNode("Node")->getWorldPosition()));
    EXPECT_TRUE(near(plane->getScale(), {3, 1, 3}));
    EXPECT_FALSE(plane->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName)->castShadows);
    // The sky turns half a degree a second about the vertical, for ever.
    engine::Node::Ptr sky = r.k.sceneNode("sky_01");
    // Measured as a difference, because the sky may have turned before this point: 4 seconds at
    // half a degree give 2 degrees.
    const double yaw = sky->getRotation().y;
    r.k.app.advance(4.0);
    EXPECT_NEAR(sky->getRotation().y - yaw, 2.0, 1e-6);
    // The view draws at twice its size, without an alpha channel.
    const auto& view = s.getView3D();
    ASSERT_TRUE(view->getRenderResolution());
    EXPECT_EQ(view->getRenderResolution()->width, view->getScreenWidth() * 2);
    EXPECT_FALSE(view->getAlphaSupport());
    EXPECT_TRUE(view->isShowing());
    EXPECT_EQ(view->getParent(), r.area.get());
}

TEST(RolePreviewStage, TheZoomFollowsTheScreenAgainstTheDesignRatio) {
    struct Case {
        engine::Size screen;
        double zoom;
    };
    // The zoom is the design's height over width divided by the screen's, at most 1. For 1024 x
    // 768 that is 0.5625 / 0.75 = 0.75. For 2560 x 1080 the screen's ratio is about 0.42 and the
    // quotient about 1.33, which is held at 1.
    const Case cases[] = {
        {{1024, 768}, 0.5625 / 0.75}, // taller than 720/1280
        {{2560, 1080}, 1.0},          // wider
        {{1280, 720}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen.width);
        StageRig r;
        // Set before the take, because the zoom is checked on the scene that the take builds.
        r.k.app.engine().app().setScreenSize(c.screen);
        r.take();
        const CommonSceneData& data = *r.k.scenes().CommonSceneData;
        EXPECT_NEAR(data.scene->getMainCamera()->getZoom(), c.zoom, 1e-9);
        auto rp = r.k.sceneNode("ReflectionPlane")
                      ->getComponent<engine::ReflectionPlane>(engine::ReflectionPlane::kComponentName);
        // The reflection's texture takes the same factor as the camera, so both follow the screen
        // together.
        EXPECT_NEAR(rp->textureZoom, c.zoom, 1e-9);
    }
}

TEST(RolePreviewStage, AGlideToAMissingNodeLogsAndMovesNothing) {
    StageRig r;
    View3DCreatePlayerModelComponent& s = r.take();
    const engine::Vector3 camera = s.getScene()->getMainCamera()->getPosition();
    const engine::Vector3 root = s.getSceneRoot()->getPosition();
    int done = 0;
    s.tweenCameraToNode("NoSuchNode", 0.6, [&] { ++done; });
    s.tweenAvatarToNode("NoSuchNode", 0.6, [&] { ++done; });
    s.setLightShadowCascade("NoSuchNode", false);
    r.k.app.advance(1.0);
    // One line from each of the three calls, the shadow call included.
    EXPECT_EQ(r.loggedLines("没有名字为NoSuchNode 的node"), 3);
    // A glide that cannot start does not report an end, so a caller must not wait for the callback
    // when the node may be missing.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(near(s.getScene()->getMainCamera()->getPosition(), camera));
    EXPECT_TRUE(near(s.getSceneRoot()->getPosition(), root));

    // A glide to a node arrives and calls back once; the model's physics bones are back on.
    s.addShowModel(1, 1001, {});
    s.tweenAvatarToNode("NodeAllies", 0.6, [&] { ++done; });
    s.tweenCameraToNode("NodeC2", 0.6, [&] { ++done; });
    // Outlasts both glides of 0.6 seconds, which run side by side: one moves the model's root, the
    // other the camera.
    r.k.app.advance(1.0);
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(near(s.getSceneRoot()->getPosition(), r.k.sceneNode("NodeAllies")->getPosition()));
    EXPECT_TRUE(near(s.getScene()->getMainCamera()->getPosition(), r.k.sceneNode("NodeC2")->getPosition()));
    // The last release puts the camera back where the activation found it.
    std::shared_ptr<engine::Scene> scene = s.getScene();
    r.k.scenes().destroyShowPlayerComponent();
    EXPECT_TRUE(near(scene->getMainCamera()->getPosition(), camera));
}

TEST(RolePreviewStage, DraggingTurnsTheModelOneStepPerMoveWithTheFirstFingerOnly) {
    StageRig r;
    View3DCreatePlayerModelComponent& s = r.take();
    const engine::Node::Ptr& root = s.getSceneRoot();
    auto yaw = [&] { return root->getBearing(); };
    const double start = yaw();
    // A second finger turns nothing.
    r.k.touch(r.area, engine::WidgetEvents::TouchBegan, 1, 100);
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 1, 400);
    EXPECT_NEAR(yaw(), start, 1e-9);
    r.k.touch(r.area, engine::WidgetEvents::TouchEnded, 1, 400);
    // Right: -10 per move event, however far; left: +10; straight down: nothing.
    r.k.touch(r.area, engine::WidgetEvents::TouchBegan, 0, 100);
    // The size of the move does not count, just its direction: 1 to the right turns by -10, and so
    // do the next 498.
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 101);
    EXPECT_NEAR(yaw(), start - 10, 1e-9);
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 599);
    EXPECT_NEAR(yaw(), start - 20, 1e-9);
    // The direction is taken from the previous move and not from the start of the touch: 300 lies
    // right of 100 but left of 599, so this turns by +10.
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 300);
    EXPECT_NEAR(yaw(), start - 10, 1e-9);
    // Same x, other y: without a sideways change there is no step.
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 300, 500);
    EXPECT_NEAR(yaw(), start - 10, 1e-9);
    // Ended (or left): moves turn nothing until the next begin.
    r.k.touch(r.area, engine::WidgetEvents::TouchLeaved, 0, 300);
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 100);
    EXPECT_NEAR(yaw(), start - 10, 1e-9);

    // Taken again by another area: the old one is silent, the new one turns.
    auto other = engine::Widget::create("otherArea");
    other->setPosition(600, 0);
    other->setSize({600, 720});
    other->setTouchEnabled(true);
    r.k.app.uiSystem().getRoot()->addChild(other);
    // Moves the view and the touch handling together. If the old area kept its handler, a drag
    // there would still turn the model.
    s.addToParent(other);
    EXPECT_EQ(s.getView3D()->getParent(), other.get());
    r.k.touch(r.area, engine::WidgetEvents::TouchBegan, 0, 100);
    r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 50);
    EXPECT_NEAR(yaw(), start - 10, 1e-9);
    r.k.touch(other, engine::WidgetEvents::TouchBegan, 0, 100);
    // One step to the left adds 10 to start - 10, which brings the yaw back to its starting value.
    r.k.touch(other, engine::WidgetEvents::TouchMoved, 0, 50);
    EXPECT_NEAR(yaw(), start, 1e-9);
}

TEST(RolePreviewStage, TheModelStandsOnTheSpotOfItsSex) {
    struct Case {
        std::optional<int> sex;
        const char* spot;
    };
    // A missing sex is placed like sex 2.
    const Case cases[] = {{1, "Node_1"}, {2, "Node_2"}, {std::nullopt, "Node_2"}};
    StageRig r;
    View3DCreatePlayerModelComponent& s = r.take();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spot);
        // Removes the model of the previous case, so the one checked below comes from this pass;
        // on the first pass there is none to remove.
        s.deactiveModel();
        ShowModelComponent::Appearance look;
        // The appearance needs a sex even where the argument for the spot has none, so 2 is filled
        // in.
        look.sex = c.sex.value_or(2);
        look.head = 1305;
        s.addShowModel(c.sex, 42, look);
        EXPECT_TRUE(near(s.getSceneRoot()->getPosition(), r.k.sceneNode(c.spot)->getPosition()));
        ASSERT_NE(s.getShowModel(), nullptr);
        EXPECT_TRUE(s.getShowModel()->isActived());
        EXPECT_EQ(s.getShowModel()->getAppearance(), look);
        EXPECT_FALSE(s.getShowModel()->isAsync()) << "loaded at once";
    }
    // One child per index, kept; a part change stays on the model shown.
    EXPECT_NE(s.getSceneRoot()->getChild("model_node42"), nullptr);
    ShowModelComponent* shown = s.getShowModel();
    ShowModelComponent::Appearance other;
    other.head = 1301;
    // Sex 1 moves the root from Node_2 to Node_1 and the new look goes onto the current model.
    // Index 99 makes no node, because an update keeps the model it finds.
    s.updateShowModel(1, 99, other);
    EXPECT_EQ(s.getShowModel(), shown);
    EXPECT_EQ(shown->getAppearance().head, 1301);
    EXPECT_TRUE(near(s.getSceneRoot()->getPosition(), r.k.sceneNode("Node_1")->getPosition()));
    EXPECT_EQ(s.getSceneRoot()->getChild("model_node99"), nullptr);
    s.deactiveModel();
    EXPECT_EQ(s.getShowModel(), nullptr);
    // With no model shown an update does nothing; it does not stand in for addShowModel.
    s.updateShowModel(1, 1, other);
    EXPECT_EQ(s.getShowModel(), nullptr);
}

TEST(RolePreviewStage, ResetRotationBringsTheYawBackInHalfASecondKeepingPitchAndRoll) {
    StageRig r;
    View3DCreatePlayerModelComponent& s = r.take();
    const engine::Node::Ptr& root = s.getSceneRoot();
    r.k.touch(r.area, engine::WidgetEvents::TouchBegan, 0, 100);
    for (int i = 0; i < 4; ++i) {
        // The moves go to 90, 80, 70 and 60, each to the left of the one before, so four steps of
        // +10 make a yaw of 40.
        r.k.touch(r.area, engine::WidgetEvents::TouchMoved, 0, 90 - 10 * i);
    }
    ASSERT_NEAR(root->getBearing(), 40, 1e-9);
    // Dragging changes the yaw alone, so pitch and roll are set by hand to values that the reset
    // must keep.
    root->setRotation({6, root->getBearing(), 4});
    s.resetRotation();
    // Halfway through the turn, which shows that the yaw glides back and does not jump.
    r.k.app.advance(0.25);
    EXPECT_GT(root->getBearing(), 1);
    // 0.55 seconds in total, just past the half second.
    r.k.app.advance(0.3);
    EXPECT_NEAR(root->getRotation().x, 6, 1e-6);
    EXPECT_NEAR(root->getRotation().y, 0, 1e-6);
    EXPECT_NEAR(root->getRotation().z, 4, 1e-6);
}

TEST(RolePreviewStage, TheShadowRangeFollowsTheGroundDistanceWhenTheFloorIsOutOfView) {
    StageRig r;
    View3DCreatePlayerModelComponent& s = r.take();
    auto sun = r.k.sceneNode("sun_vertex")->getComponent<engine::Light>(engine::Light::kComponentName);
    s.setLightShadowCascade("NodeC2", false);
    engine::Vector3 c = r.k.sceneNode("NodeC2")->getWorldPosition();
    engine::Vector3 n = s.getSceneRoot()->getWorldPosition();
    // The first split is the distance on the ground between the node and the model's root, plus
    // 70. Height is left out: offsets of 30 in x and 40 in z would give 50 + 70 = 120, whatever y
    // is.
    EXPECT_NEAR(sun->shadowCascade[0], std::hypot(c.x - n.x, c.z - n.z) + 70, 1e-9);
    EXPECT_EQ(sun->shadowCascade[1], 0);
    // With the floor in view the first split goes back to the stored 260.
    s.setLightShadowCascade("NodeC2", true);
    EXPECT_EQ(sun->shadowCascade[0], 260);
}

TEST(RolePreviewStage, ClearingTheSceneUnderAStageLeavesItsLaterDeactivationSafe) {
    StageRig r;
    LoginRoleSceneManager& m = r.k.scenes();
    m.clearCommonScene();
    m.CommonSceneData.emplace();
    m.clearCommonScene();
    EXPECT_EQ(r.loggedLines("LoginRoleSceneManager clearCommonScene"), 0) << "nothing without a scene";

    View3DCreatePlayerModelComponent& s = r.take();
    s.addShowModel(1, 5, {});
    // Left running on purpose, so the scene is cleared in the middle of a glide.
    s.tweenCameraToNode("NodeC2", 0.6);
    std::weak_ptr<engine::Scene> scene = m.CommonSceneData->scene;
    // A strong reference, so the counters can still be read after the record lets go. It is
    // dropped before the check on the scene's life, to keep it out of the count of owners.
    std::shared_ptr<engine::StageScene> resource = m.CommonSceneData->stageScene;
    m.clearCommonScene();
    EXPECT_EQ(m.CommonSceneData->scene, nullptr);
    EXPECT_TRUE(resource->isDetached());
    EXPECT_EQ(resource->counters().unloads, 1);
    resource.reset();
    ASSERT_FALSE(scene.expired()) << "the stage holds its own reference";
    EXPECT_TRUE(s.getView3D()->isShowing());
    // Lets the glide run past its end on the scene that the stage still holds.
    r.k.app.advance(1.0);
    // Ends the stage, and with it the last reference to the scene.
    m.destroyShowPlayerComponent();
    EXPECT_EQ(m.getShowPlayerComponent(), nullptr);
    EXPECT_TRUE(scene.expired());
}

TEST(RolePreviewStage, AStageWithoutASharedRecordBuildsAndReleasesAPrivateScene) {
    StageRig r;
    r.k.bus().listen(Event::REQUEST_UIVIEW3D_CLOSE_CHANGE_RENDERER_QUALITY);
    // Made directly and not through the manager, so no hold is counted and the test has to
    // activate and deactivate it itself.
    View3DCreatePlayerModelComponent s(r.k.app.ctx(), r.param());
    EXPECT_EQ(s.getScene(), nullptr) << "nothing before the activation";
    s.active();
    ASSERT_NE(s.getScene(), nullptr);
    EXPECT_FALSE(r.k.scenes().CommonSceneData) << "the shared record is not touched";
    EXPECT_EQ(r.loggedLines("View3DCreatePlayerModelComponent initCommonScene"), 0);
    ASSERT_NE(s.getSceneRoot(), nullptr);
    EXPECT_EQ(s.getSceneRoot()->getName(), "Node");
    EXPECT_EQ(s.getInitCascade(), 260);
    std::weak_ptr<engine::Scene> scene = s.getScene();
    s.tweenCameraToNode("NodeC2", 0.6);
    r.k.app.advance(0.3);
    // Halfway through the 0.6 second glide. The scene must still be freed, so the unfinished glide
    // may not keep a reference to it.
    s.deactive();
    EXPECT_TRUE(scene.expired()) << "released at deactivation";
    EXPECT_FALSE(s.getView3D()->isShowing());
    EXPECT_EQ(r.k.bus().only("REQUEST_UIVIEW3D_CLOSE").size(), 1u);
    // A second deactivation is allowed and sends no further close event, so the open and close
    // events stay paired.
    s.deactive();
    EXPECT_EQ(r.k.bus().only("REQUEST_UIVIEW3D_CLOSE").size(), 1u) << "once";
    // The root went with the scene, so there is nothing to stand a model on and the call leaves
    // none.
    s.addShowModel(1, 1, {});
    EXPECT_EQ(s.getShowModel(), nullptr) << "no root after deactivation";
}

TEST(RolePreviewStage, AClientEndingWhileARoleScreenShowsAModelEndsCleanly) {
    RoleKit k;
    k.roles({{.id = 3, .head = 1305}});
    // Makes sure that a model from the pool is in use when the context goes.
    ASSERT_NE(k.openSelect()->getModel()->getShowModel(), nullptr);
    // The registry goes down with the stage and its pooled model still held.
    k.app.resetContext();
}
