/*
 * Tests scenes and stage widgets on the bare engine: building nodes from a resource area by area,
 * raising touch notices, turning nodes under turned parents, and showing a scene in a widget. A
 * scene resource must be loaded before its areas can build nodes, and unloading the areas takes
 * the nodes away again. The touch test joins the pieces, from a screen point through the top
 * widget and the scene's camera to a listener, so it depends on widget order and on projection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/StageScene.h"
#include "engine/scene/BakedModel.h"
#include "engine/scene/Camera.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/Light.h"
#include "engine/scene/Sector.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/Connection.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/View3D.h"
#include "support/EngineFixture.h"

namespace {

// Mounts the folder under the name scene, which is why the paths below start with it.
// CLIENT_TESTS_DIR has to be a string literal, as it is joined to the rest of the path at compile
// time.
FixtureOptions sceneRes() { return {.folders = {{"scene", CLIENT_TESTS_DIR "/stage/res/scene"}}}; }

engine::StageScene::Ptr makeScene(EngineFixture& f) {
    return engine::StageScene::create(f.engine().scenes(), f.engine().files(), "Test");
}

} // namespace

TEST(StageScene, AResourceBuildsItsNodesWithCamerasLightsSectorsAndBakedModelsInAreaZero) {
    EngineFixture f(sceneRes());
    auto s = makeScene(f);
    ASSERT_TRUE(s->load("scene/role_simple.scene"));
    EXPECT_EQ(s->findNode("Camera"), nullptr) << "nothing is built before the area loads";
    s->loadArea(1, 0);
    EXPECT_EQ(s->findNode("Camera"), nullptr) << "area (1, 0) holds nothing";
    s->loadArea(0, 0);
    s->loadArea(0, 0);
    // The 2 is made of one load for the empty area (1, 0) and one for (0, 0); the repeated call
    // adds nothing.
    EXPECT_EQ(s->counters().areaLoads, 2) << "a loaded area loads once";

    auto camera = std::dynamic_pointer_cast<engine::Camera>(s->findNode("Camera"));
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->getNearClip(), 1);
    EXPECT_EQ(camera->getFarClip(), 5000);
    EXPECT_EQ(camera->getPosition(), (engine::Vector3{0, 100, -400}));
    EXPECT_EQ(s->findNode("Node")->getParent()->getName(), "Stage");
    EXPECT_EQ(s->findNode("Node")->getRotation(), (engine::Vector3{0, 30, 0}));
    auto sun = s->findNode("sun_vertex")->getComponent<engine::Light>(engine::Light::kComponentName);
    ASSERT_NE(sun, nullptr);
    EXPECT_TRUE(sun->directional && sun->castShadows);
    auto sector = s->findNode("sector_fire")->getComponent<engine::Sector>(engine::Sector::kComponentName);
    ASSERT_NE(sector, nullptr);
    EXPECT_EQ(sector->type, 1);
    EXPECT_EQ(sector->params.at("EffectName"), "effect/bin/test/fire.effect");
    auto ground = s->findNode("ground")->getComponent<engine::BakedModel>(engine::BakedModel::kComponentName);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->localBounds.size(), (engine::Vector3{1000, 1, 1000}));
    EXPECT_EQ(s->findNodesWith(engine::Light::kComponentName).size(), 3u);

    // Unloading the areas removes the built nodes while the resource itself is still held; that
    // goes with unload further down.
    s->unloadAllAreas();
    EXPECT_EQ(s->findNode("Camera"), nullptr);
    s->clearAllAreas();
    EXPECT_FALSE(s->isAreaLoaded(0, 0));
    s->unload();
    EXPECT_FALSE(s->isLoaded());
    s->detach();
    EXPECT_FALSE(s->load("scene/role_simple.scene")) << "a detached scene loads nothing";
}

TEST(StageScene, AResourceOutsideTheResourcesMissingOrNotJsonIsRefused) {
    EngineFixture f(FixtureOptions{.files = {{"scene/bad.scene", "not json"}}});
    auto s = makeScene(f);
    std::string why;
    // The four paths climb out of the resources, start at the root, name no file, and name a file
    // that does not parse. The reason string is reused, but since it must contain the current
    // path, one left from an earlier try cannot pass.
    for (const char* path : {"../scene/x.scene", "/etc/passwd", "scene/none.scene", "scene/bad.scene"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(s->load(path, &why));
        EXPECT_NE(why.find(path), std::string::npos);
        EXPECT_FALSE(s->isLoaded());
    }
    // Refused tries do not count as loads.
    EXPECT_EQ(s->counters().loads, 0);
}

TEST(StageScene, TheTouchedShapeNoticeCarriesTheShapeOfANodeThatHasOne) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto slot = engine::Node::create("slot");
    slot->setPosition({0, -50, 500});
    scene->getRoot()->addChild(slot);
    std::vector<int> touched;
    auto c = scene->onShapeTouched([&](const engine::Node::Ptr& n, const engine::TouchShape& shape) {
        EXPECT_EQ(n, slot);
        touched.push_back(shape.params.at("Index"));
    });
    // The notice on its own, as the scene raises it for a node: no widget carries this call.
    scene->notifyShapeTouched(slot);
    EXPECT_TRUE(touched.empty()) << "no shape, no notice";
    auto shape = slot->createComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    shape->params["Index"] = 3;
    scene->notifyShapeTouched(slot);
    EXPECT_EQ(touched, (std::vector<int>{3}));

    // Through the screen: a stage shows the scene, and a window's touch layer above it hands
    // its clicks into the scene; a tap where the stage draws the shape raises the notice.
    engine::UISystem& ui = f.uiSystem();
    auto stage = engine::View3D::create("stage");
    stage->setSize(ui.getScreenSize());
    stage->setScreenSize(ui.getScreenSize());
    ui.getRoot()->addChild(stage);
    stage->setScene(scene, scene->getMainCamera());
    auto layer = engine::Widget::create("layer");
    layer->setSize(ui.getScreenSize());
    layer->setTouchEnabled(true);
    // Added after the stage, the layer lies on top and takes the touch, so the stage sees a click
    // only through the handler below.
    ui.getRoot()->addChild(layer);
    engine::ScopedConnection handOver = layer->connect(
        engine::WidgetEvents::Clicked, [&scene](const engine::WidgetEvent& e) { scene->injectTouch(e.point, 10000, 2); });
    // The slot stands at y -50 and z 500, so the target is (0, -40, 500) in the scene. The stage
    // fills the screen, which lets the projected point serve as the screen point too. A target
    // that cannot be projected would throw here.
    const engine::Vector2 at = stage->projectToRect(slot->localToWorld({0, 10, 0}), nullptr).value();
    ASSERT_EQ(ui.topWidgetAt(at), layer.get());
    ui.touchBegan(1, at);
    ui.touchEnded(1, at);
    EXPECT_EQ(touched, (std::vector<int>{3})) << "a shape of no size takes no touch";
    // With a size of 100 by 200 the same point, 10 above the slot's origin, falls inside the
    // shape, so the same tap now adds a second 3.
    shape->width = 100;
    shape->height = 200;
    ui.touchBegan(1, at);
    ui.touchEnded(1, at);
    EXPECT_EQ(touched, (std::vector<int>{3, 3}));
}

TEST(StageScene, AWorldRotationReadsAndSetsThroughTurnedParents) {
    auto parent = engine::Node::create("p");
    auto child = engine::Node::create("c");
    parent->addChild(child);
    parent->setRotation({0, 90, 0});
    child->setRotation({0, 30, 0});
    // The turns about y add up: the parent's 90 and the child's 30 give 120.
    EXPECT_NEAR(child->getWorldRotation().y, 120, 1e-9);
    // Setting a world rotation has to take the parent's turn out: 45 less 90 leaves -45 on the
    // child. The three angles are then read back to show that the tilt of 10 survives the
    // conversion.
    child->setWorldRotation({10, 45, 0});
    EXPECT_NEAR(child->getRotation().y, -45, 1e-9);
    engine::Vector3 w = child->getWorldRotation();
    EXPECT_NEAR(w.x, 10, 1e-9);
    EXPECT_NEAR(w.y, 45, 1e-9);
    EXPECT_NEAR(w.z, 0, 1e-9);
}

TEST(StageScene, TheStageWidgetHoldsSceneAndCameraWeaklyAndGivesTheCameraItsAspect) {
    EngineFixture f;
    auto w = engine::View3D::create("View3D");
    auto scene = f.engine().scenes().createScene();
    w->setScreenSize({1000, 500});
    w->setScene(scene, scene->getMainCamera());
    EXPECT_TRUE(w->isShowing());
    // The aspect is width over height, 1000 / 500 = 2, and follows a change of height at once:
    // 1000 / 1000 = 1.
    EXPECT_EQ(scene->getMainCamera()->getAspect(), 2);
    w->setScreenHeight(1000);
    EXPECT_EQ(scene->getMainCamera()->getAspect(), 1);
    EXPECT_TRUE(w->getViewport()->getRenderPath().setShaderParameter("x", "0.5"));
    // A value that is no number is refused and leaves no entry behind.
    EXPECT_FALSE(w->getViewport()->getRenderPath().setShaderParameter("y", "half"));
    EXPECT_FALSE(w->getViewport()->getRenderPath().getShaderParameter("y").has_value());
    w->requestUpdate3DUIScale();
    EXPECT_EQ(w->scaleRequests(), 1);
    // This drops the last strong pointer to the scene. A widget that owned its scene would keep it
    // alive and go on showing it.
    scene.reset();
    EXPECT_FALSE(w->isShowing()) << "the scene went: the widget shows nothing";
    EXPECT_EQ(w->getViewport()->getScene(), nullptr);

    auto canvas = engine::FaceCameraCanvas::create("title");
    canvas->setSize(1280, 720);
    EXPECT_EQ(canvas->getWidgetRoot()->getSize(), (engine::Size{1280, 720}));
}
