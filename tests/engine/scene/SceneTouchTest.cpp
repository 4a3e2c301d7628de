#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/View3D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr double kReach = 10000;

// A window with a stage that draws its scene in 640 by 360 pixels at (200, 100) of the screen,
// and a touch layer over the whole window that hands its clicks to the scene, as the game's
// windows do. The main camera stands at the origin looking along +z.
struct TouchStage {
    EngineFixture f;
    Scene::Ptr scene = f.engine().scenes().createScene();
    Widget::Ptr window = Widget::create("window");
    std::shared_ptr<View3D> stage = View3D::create("stage");
    Widget::Ptr layer = Widget::create("layer");
    double reach = kReach;
    std::vector<int> touched;
    std::vector<Connection> keep;

    TouchStage() {
        UISystem& ui = f.uiSystem();
        window->setSize(ui.getScreenSize());
        ui.getRoot()->addChild(window);
        stage->setAnchorPoint({0, 0});
        stage->setPosition({200, 100});
        stage->setSize({640, 360});
        stage->setScreenSize({640, 360});
        window->addChild(stage);
        stage->setScene(scene, scene->getMainCamera());
        layer->setSize(ui.getScreenSize());
        layer->setTouchEnabled(true);
        window->addChild(layer);
        keep.push_back(layer->connect(WidgetEvents::Clicked, [this](const WidgetEvent& e) {
            scene->injectTouch(e.point, reach, 2);
        }));
        keep.push_back(scene->onShapeTouched([this](const Node::Ptr&, const TouchShape& shape) {
            touched.push_back(shape.params.at("Index"));
        }));
    }
    // A node with a shape of that size carrying the index, at the position, under the parent
    // (the scene's root by default).
    Node::Ptr place(int index, Vector3 at, double w, double h, double d = 0, Node::Ptr parent = nullptr) {
        auto node = Node::create("shape" + std::to_string(index));
        node->setPosition(at);
        auto shape = node->createComponent<TouchShape>(TouchShape::kComponentName);
        shape->width = w;
        shape->height = h;
        shape->depth = d;
        shape->params["Index"] = index;
        (parent ? parent : scene->getRoot())->addChild(node);
        return node;
    }
    // Where the stage draws a world point.
    Vector2 drawn(Vector3 world) { return stage->projectToRect(world, nullptr).value(); }
    // The shapes a tap at the screen point touched.
    std::vector<int> tap(Vector2 p) {
        touched.clear();
        EXPECT_EQ(f.uiSystem().topWidgetAt(p), layer.get());
        f.uiSystem().touchBegan(1, p);
        f.uiSystem().touchEnded(1, p);
        return touched;
    }
};

using Touched = std::vector<int>;

} // namespace

// A tap where the stage draws a shape touches the nearest shape under it; the cases set up the
// shapes and give the world point whose drawn place is tapped.
TEST(SceneTouch, ATapTouchesTheNearestShapeTheCameraRayMeets) {
    struct Case {
        const char* what;
        std::function<Vector3(TouchStage&)> setUp; // answers the world point tapped
        Touched touched;
    };
    const std::vector<Case> cases{
        {"the nearer of two along the ray, whichever came first",
         [](TouchStage& s) {
             s.place(2, {0, -50, 900}, 100, 200);
             s.place(1, {0, -50, 500}, 100, 200);
             return Vector3{0, 0, 500};
         },
         {1}},
        {"a shape beyond the pick distance is missed",
         [](TouchStage& s) {
             s.reach = 600;
             s.place(1, {0, -50, 900}, 100, 200);
             return Vector3{0, 0, 900};
         },
         {}},
        {"the same shape within the pick distance",
         [](TouchStage& s) {
             s.reach = 1000;
             s.place(1, {0, -50, 900}, 100, 200);
             return Vector3{0, 0, 900};
         },
         {1}},
        {"a hidden node (empty view mask) is passed through",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 100, 200)->setViewMask(0);
             s.place(2, {0, -50, 900}, 100, 200);
             return Vector3{0, 0, 500};
         },
         {2}},
        {"below a disabled node nothing takes the touch",
         [](TouchStage& s) {
             auto group = Node::create("group");
             s.scene->getRoot()->addChild(group);
             group->setEnabled(false);
             s.place(1, {0, -50, 500}, 100, 200, 0, group);
             return Vector3{0, 0, 500};
         },
         {}},
        {"a tap beside every shape raises nothing",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 100, 200);
             return Vector3{120, 0, 500};
         },
         {}},
        {"the box stands on its node: below the foot is a miss",
         [](TouchStage& s) {
             s.place(1, {0, 0, 500}, 100, 200);
             return Vector3{0, -10, 500};
         },
         {}},
        {"a scaled node's box grows with it",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 100, 200)->setScale(3);
             return Vector3{120, 0, 500};
         },
         {1}},
        {"a parent's scale reaches its children's boxes",
         [](TouchStage& s) {
             auto group = Node::create("group");
             group->setScale(3);
             s.scene->getRoot()->addChild(group);
             s.place(1, {0, -50, 500}, 100, 200, 0, group);
             return Vector3{120, -150, 1500};
         },
         {1}},
        {"a wide, thin box turned edge on is missed at its side",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 300, 200, 10)->setBearing(90);
             return Vector3{100, 0, 500};
         },
         {}},
        {"the same box unturned",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 300, 200, 10);
             return Vector3{100, 0, 500};
         },
         {1}},
        {"a depth of 0 takes the width: turned, the box is as deep as it is wide",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 300, 200, 0)->setBearing(90);
             return Vector3{100, 0, 500};
         },
         {1}},
        {"a shape of no size takes no touch",
         [](TouchStage& s) {
             s.place(1, {0, -50, 500}, 0, 0);
             return Vector3{0, 0, 500};
         },
         {}},
        {"a pitched node's box runs along its turned height",
         [](TouchStage& s) {
             // Pitched down 90 degrees its height runs along +z, away from the camera: only its
             // far part lies under the tap.
             s.place(1, {100, 0, 500}, 40, 400, 40)->setRotation({90, 0, 0});
             return Vector3{100, 0, 850};
         },
         {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TouchStage s;
        const Vector3 at = c.setUp(s);
        EXPECT_EQ(s.tap(s.drawn(at)), c.touched);
        ASSERT_FALSE(s.scene->injectedTouches().empty()) << "every tap is recorded";
        EXPECT_EQ(s.scene->injectedTouches().back().pickDistance, s.reach);
    }
}

// The pick answers the node, its shape and how far along the ray the box begins.
TEST(SceneTouch, ThePickAnswersTheNodeAndTheDistanceToTheBoxFace) {
    TouchStage s;
    auto node = s.place(1, {0, -50, 500}, 100, 200, 40);
    const std::optional<Scene::TouchHit> hit = s.scene->pickTouchShape(Ray{{0, 0, 0}, {0, 0, 1}}, kReach);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node, node);
    EXPECT_EQ(hit->shape->params.at("Index"), 1);
    EXPECT_NEAR(hit->distance, 480, 1e-9);
    EXPECT_FALSE(s.scene->pickTouchShape(Ray{{0, 0, 0}, {0, 0, 1}}, 479));
    EXPECT_FALSE(s.scene->pickTouchShape(Ray{{0, 0, 0}, {0, 0, -1}}, kReach)) << "behind the ray";
    const std::optional<Scene::TouchHit> inside = s.scene->pickTouchShape(Ray{{0, 0, 500}, {1, 0, 0}}, kReach);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->distance, 0) << "a ray starting inside";
}

// The ray comes from the stage that shows the scene; with none showing it, from the main camera
// over the whole screen, and without a screen size nothing is touched.
TEST(SceneTouch, WithNoStageShowingTheSceneTheMainCameraCastsOverTheScreen) {
    TouchStage s;
    s.place(1, {0, -50, 500}, 100, 200);
    const Vector3 middle{0, 0, 500};
    const Vector2 onStage = s.drawn(middle);
    const Size screen = s.f.uiSystem().getScreenSize();
    const Vector2 n = s.scene->getMainCamera()->worldToScreen(middle);
    const Vector2 overScreen{n.x * screen.width, n.y * screen.height};
    ASSERT_GT(std::abs(onStage.x - overScreen.x) + std::abs(onStage.y - overScreen.y), 100)
        << "the stage's drawn place and the whole screen's lie apart";

    EXPECT_EQ(s.tap(onStage), Touched{1});
    EXPECT_EQ(s.tap(overScreen), Touched{}) << "the stage shows the scene: its ray counts";
    EXPECT_EQ(s.tap({50, 50}), Touched{}) << "off where the stage draws";

    struct Case {
        const char* what;
        std::function<void(TouchStage&)> stop;
    };
    for (const Case& c : {Case{"the stage is hidden", [](TouchStage& t) { t.stage->setVisible(false); }},
                          Case{"the stage shows nothing", [](TouchStage& t) { t.stage->setScene(nullptr, nullptr); }},
                          Case{"the stage left the screen", [](TouchStage& t) { t.window->removeChild(t.stage); }},
                          Case{"the stage is gone",
                               [](TouchStage& t) {
                                   t.window->removeChild(t.stage);
                                   t.stage.reset();
                               }}}) {
        SCOPED_TRACE(c.what);
        TouchStage t;
        t.place(1, {0, -50, 500}, 100, 200);
        const Vector2 stagePoint = t.drawn(middle);
        c.stop(t);
        EXPECT_EQ(t.tap(overScreen), Touched{1});
        EXPECT_EQ(t.tap(stagePoint), Touched{});
        t.f.engine().scenes().setScreenSizeSource(nullptr);
        EXPECT_EQ(t.tap(overScreen), Touched{}) << "no screen size known";
        EXPECT_EQ(t.scene->injectedTouches().size(), 3u) << "still recorded";
    }
}

// Of two stages showing the scene, each casts the touches where it draws; once one stops, its
// place takes nothing.
TEST(SceneTouch, EachStageShowingTheSceneCastsTheTouchesWhereItDraws) {
    TouchStage s;
    s.place(1, {0, -50, 500}, 100, 200);
    auto second = View3D::create("second");
    second->setAnchorPoint({0, 0});
    second->setPosition({0, 0});
    second->setSize({160, 90});
    second->setScreenSize({160, 90});
    s.window->addChild(second);
    second->setScene(s.scene, s.scene->getMainCamera());
    s.layer->removeFromParent();
    s.window->addChild(s.layer);
    const Vector2 onSecond = second->projectToRect({0, 0, 500}, nullptr).value();
    const Vector2 onFirst = s.drawn({0, 0, 500});
    ASSERT_FALSE(s.stage->getDrawnRect().holds(onSecond));
    EXPECT_EQ(s.tap(onSecond), Touched{1});
    EXPECT_EQ(s.tap(onFirst), Touched{1});
    second->setScene(nullptr, nullptr);
    EXPECT_EQ(s.tap(onSecond), Touched{});
    EXPECT_EQ(s.tap(onFirst), Touched{1});
}

// A model's touch box fitted around its file's local box holds the whole model standing on its
// foot; a box that gives nothing to stand on takes the owner's fallback size.
TEST(SceneTouch, AShapeFittedAroundAModelsBoxHoldsItOrTakesTheFallback) {
    struct Case {
        const char* what;
        Box3 local;
        double width, height, depth;
    };
    const std::vector<Case> cases{
        {"a model off its centre: as far to each side as it reaches", Box3::of({-30, 0, -20}, {50, 180, 10}), 100, 180,
         40},
        {"a flat model: its base stays square", Box3::of({-40, 0, 0}, {40, 90, 0}), 80, 90, 80},
        {"an empty box", Box3{}, 150, 250, 0},
        {"nothing above the foot", Box3::of({-40, -90, -40}, {40, 0, 40}), 150, 250, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto node = Node::create("model");
        auto shape = TouchShape::of(*node);
        EXPECT_EQ(TouchShape::of(*node), shape) << "one shape per node";
        shape->fitAround(c.local, 150, 250);
        EXPECT_EQ(shape->width, c.width);
        EXPECT_EQ(shape->height, c.height);
        EXPECT_EQ(shape->depth, c.depth);
    }
}
