/*
 * Covers scene pieces with rules of their own: canvases placed in the world, baked model bounds
 * and the adopter link between nodes. A canvas maps its points through its anchor and its node's
 * transform. Its widget tree can run actions only after the canvas has joined the UI system, which
 * then also covers widgets added later.
 */
#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/scene/BakedModel.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
void expectNear(Vector3 a, Vector3 b, const char* what = "") {
    EXPECT_NEAR(a.x, b.x, 1e-9) << what;
    EXPECT_NEAR(a.y, b.y, 1e-9) << what;
    EXPECT_NEAR(a.z, b.z, 1e-9) << what;
}
} // namespace

TEST(FaceCameraCanvas, CanvasPointsMapToTheWorldAroundTheAnchorThroughTheNode) {
    auto holder = Node::create("fort");
    holder->setPosition({100, 0, 50});
    holder->setScale(2);
    auto canvas = FaceCameraCanvas::create("canvas");
    holder->addChild(canvas);
    canvas->setSize(100, 60);
    canvas->anchor = {0.5, 0.5};
    struct Case {
        const char* what;
        Vector2 point;
        Vector3 world;
    };
    // Canvas y grows downward, the world's upward; the scale of the node passes on.
    for (const Case& c : {Case{"the anchor", {50, 30}, {100, 0, 50}}, Case{"left middle", {0, 30}, {0, 0, 50}},
                          Case{"top right", {100, 0}, {200, 60, 50}}}) {
        expectNear(canvas->canvasToWorld(c.point), c.world, c.what);
    }
    // The anchor is a fraction of the canvas size, so this is the point 50,60 in the middle of the
    // bottom edge.
    canvas->anchor = {0.5, 1};
    expectNear(canvas->canvasToWorld({50, 60}), {100, 0, 50}, "a bottom anchor");
    // The bearing takes the canvas's +x to the world's -z, so the right edge, 50 * 2 = 100 away,
    // now lies along z.
    holder->setBearing(90);
    expectNear(canvas->canvasToWorld({100, 60}), {100, 0, 50 - 100}, "turned with its node");
}

TEST(FaceCameraCanvas, ACanvasTreeJoinedToTheUISystemRunsActionsOnWidgetsAddedLater) {
    EngineFixture f;
    auto canvas = FaceCameraCanvas::create("canvas");
    auto early = Widget::create("early");
    canvas->getWidgetRoot()->addChild(early);
    EXPECT_THROW(early->runAction(act::fadeTo(1, 0)), std::logic_error) << "outside every engine tree";
    f.uiSystem().joinCanvas(*canvas);
    auto late = Widget::create("late");
    canvas->getWidgetRoot()->addChild(late);
    early->runAction(act::fadeTo(0.5, 0));
    late->runAction(act::fadeTo(0.5, 0));
    // Past the 0.5 s of both fades.
    f.advance(0.6);
    EXPECT_NEAR(early->getOpacity(), 0, 1e-6);
    EXPECT_NEAR(late->getOpacity(), 0, 1e-6);
}

TEST(BakedModel, HalfSizeAndHideSwitch) {
    BakedModel m;
    EXPECT_EQ(m.getLocalHalfSize(), (Vector3{})) << "an empty box";
    // The box is not centred on the origin in z, so the half size has to come from the extent: (6
    // + 4) / 2 = 5.
    m.localBounds = Box3::of({-300, -200, -4}, {300, 200, 6});
    EXPECT_EQ(m.getLocalHalfSize(), (Vector3{300, 200, 5}));
    EXPECT_TRUE(m.isVisible());
    m.setVisible(false);
    EXPECT_FALSE(m.isVisible());
}

TEST(NodeAdopter, ANodeFollowsTheLastNodeItAdoptedWhileThatLives) {
    auto element = Node::create("hit_001");
    EXPECT_EQ(element->getAdopter(), nullptr);
    auto first = Node::create("point2");
    auto second = Node::create("point3");
    element->setAdopter(first);
    element->setAdopter(second);
    EXPECT_EQ(element->getAdopter(), second);
    // The first node is still alive, but the link does not fall back to it.
    second.reset();
    EXPECT_EQ(element->getAdopter(), nullptr) << "held weakly";
}
