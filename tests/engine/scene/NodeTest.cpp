/*
 * Checks nodes from their own transforms up to their life inside a running scene. The first tests
 * use bare nodes for bearings, parent spaces, ownership and components; the later ones build an
 * engine fixture and step it with runFrame, because subscriptions and adoption take effect frame
 * by frame. Parents hold their children by shared pointer, so a test that wants a node destroyed
 * has to detach it and also reset its own pointer. A node's frame subscriptions end with it, which
 * the tests follow through the connection or the scene system's count.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneSystem.h"
#include "engine/scene/Viewport.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Takes the length of the difference, so one tolerance covers the three axes together.
void nodeTestExpectNear(Vector3 a, Vector3 b, const char* what = "") { EXPECT_NEAR((a - b).length(), 0, 1e-9) << what; }

struct Shape : Component {
    int flags = 16;
};

} // namespace

TEST(Node, BearingsTurnPlusZTowardPlusX) {
    auto n = Node::create("actor");
    struct Case {
        double bearing;
        Vector3 dir;
    } cases[] = {
        {0, {0, 0, 1}}, {90, {1, 0, 0}}, {180, {0, 0, -1}}, {-90, {-1, 0, 0}}, {30, {0.5, 0, std::sqrt(3) / 2}}};
    for (const Case& c : cases) {
        n->setBearing(c.bearing);
        nodeTestExpectNear(n->getDirection(), c.dir);
    }
    n->setDirection({1, 0, 1});
    EXPECT_NEAR(n->getBearing(), 45, 1e-9);
    n->setDirection({0, -1, 1}); // looking down at 45 degrees
    // The direction comes back at unit length, whatever the length of the vector that was set.
    nodeTestExpectNear(n->getDirection(), Vector3{0, -1, 1} * (1 / std::sqrt(2.0)));
}

TEST(Node, WorldPositionsPassThroughParents) {
    auto parent = Node::create("parent");
    parent->setPosition({10, 0, 0});
    parent->setBearing(90);
    parent->setScale(2);
    auto child = Node::create("child");
    child->setPosition({0, 1, 1}); // one ahead and one up, in the parent's space
    parent->addChild(child);
    // The child's (0, 1, 1) doubles to (0, 2, 2), the bearing of 90 turns its +z part onto +x
    // giving (2, 2, 0), and the parent's 10 along x makes (12, 2, 0).
    nodeTestExpectNear(child->getWorldPosition(), {12, 2, 0});
    nodeTestExpectNear(child->getWorldDirection(), {1, 0, 0});
    // The same path backwards: relative to the parent this is (0, 0, -4), which turns back to (4,
    // 0, 0) and halves to (2, 0, 0).
    child->setWorldPosition({10, 0, -4});
    nodeTestExpectNear(child->getPosition(), {2, 0, 0});
    nodeTestExpectNear(parent->worldToLocal(parent->localToWorld({1, 2, 3})), {1, 2, 3});
    EXPECT_EQ(child->getWorldScale(), (Vector3{2, 2, 2}));
}

TEST(Node, ParentsOwnChildrenAndWeakHandlesExpire) {
    auto parent = Node::create("parent");
    auto child = Node::create("child");
    parent->addChild(child);
    std::weak_ptr<Node> weak = child;
    // From here the parent's reference alone keeps the child alive.
    child.reset();
    EXPECT_FALSE(weak.expired());
    EXPECT_EQ(parent->getChild("child"), weak.lock());
    parent->removeAllChildren();
    EXPECT_TRUE(weak.expired());
    // A node may not become its own child; the call throws instead of building a cycle.
    EXPECT_THROW(parent->addChild(parent), std::logic_error);
}

TEST(Node, NamedComponentsAndViewMask) {
    auto n = Node::create("n");
    auto shape = n->createComponent<Shape>("TouchShape");
    EXPECT_EQ(n->getComponent<Shape>("TouchShape"), shape);
    EXPECT_EQ(n->getComponent<Shape>("Other"), nullptr);
    n->removeComponent("TouchShape");
    EXPECT_FALSE(n->hasComponent("TouchShape"));
    // A new node has every bit of its view mask set.
    EXPECT_EQ(n->getViewMask(), 0xffffffffu);
    n->setViewMask(16);
    EXPECT_EQ(n->getViewMask(), 16u);
}

TEST(Scene, BeginFrameSubscriptionsLiveWithTheirNodeAndRunBeforeActions) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto update = Node::create("UpdateNode");
    std::vector<double> seen;
    Connection c = update->subscribeBeginFrame([&](double dt) { seen.push_back(dt); });
    f.engine().app().runFrame();
    EXPECT_TRUE(seen.empty()) << "not in a scene yet";
    scene->getAlwaysLiveNode()->addChild(update);
    f.engine().app().setMaxFPS(40);
    f.engine().app().runFrame();
    f.engine().app().runFrame();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[1], 1.0 / 40);
    // Clearing the content keeps the always-live node and the camera.
    scene->getRoot()->addChild(Node::create("monster"));
    scene->clearContent();
    EXPECT_EQ(scene->getRoot()->getChildren().size(), 1u);
    EXPECT_TRUE(scene->getAlwaysLiveNode()->getChild("MainCamera"));
    EXPECT_TRUE(c.connected());
    update->removeFromParent();
    // The scene let go one line above, so this drops the last reference; the node's end is what
    // disconnects c, with no explicit disconnect.
    update.reset();
    EXPECT_FALSE(c.connected());
    f.engine().app().runFrame();
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(f.engine().scenes().frameSubscriptionCount(), 0u);
}

TEST(Scene, ASubscriptionEndedDuringItsOwnCallKeepsItsStateUntilTheCallReturns) {
    EngineFixture f;
    SceneSystem& scenes = f.engine().scenes();
    auto scene = scenes.createScene();
    auto update = Node::create("UpdateNode");
    scene->getAlwaysLiveNode()->addChild(update);
    std::vector<int> seen;
    // Declared ahead of the callback, which captures it by reference and uses it only once the
    // assignment below has filled it.
    Connection self;
    Connection later;
    // Larger than the function's own room, so that it lives on the heap.
    std::array<int, 8> payload{1, 2, 3, 4, 5, 6, 7, 8};
    // The payload is captured by value and so lives inside the callback. Reading it after the
    // disconnect works only if the callable outlives its subscription until the call returns.
    self = update->subscribeBeginFrame([&, payload](double) {
        self.disconnect();
        // The count drops the ended subscription from the list while its call still runs.
        EXPECT_EQ(scenes.frameSubscriptionCount(), 0u);
        // Subscribing from within a running callback must not extend the current round: its 0
        // shows up only after the second runFrame.
        later = update->subscribeBeginFrame([&](double) { seen.push_back(0); });
        for (int v : payload) {
            seen.push_back(v);
        }
    });
    f.engine().app().runFrame();
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8})) << "the one made during the calls waits a frame";
    f.engine().app().runFrame();
    // Eight payload values from the first frame plus one 0 from the second; the ended subscription
    // did not run again.
    EXPECT_EQ(seen.size(), 9u);
    EXPECT_EQ(seen.back(), 0);
    EXPECT_EQ(scenes.frameSubscriptionCount(), 1u);
}

TEST(Viewport, RenderSwitchAndResolution) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto vp = Viewport::create(scene, scene->getMainCamera());
    EXPECT_TRUE(vp->isRenderEnabled());
    vp->setRenderEnabled(false);
    EXPECT_FALSE(vp->isRenderEnabled());
    // Until a resolution is set the viewport reports none, rather than a zero size.
    EXPECT_EQ(vp->getRenderResolution(), std::nullopt);
    vp->setRenderResolution(Size{960, 540});
    EXPECT_EQ(vp->getRenderResolution(), (Size{960, 540}));
    auto other = Camera::create("StageCamera");
    vp->setCamera(other);
    EXPECT_EQ(vp->getCamera(), other);
}

TEST(Scene, AnAdoptedNodeKeepsItsPlaceInTheAdoptersSpaceEachFrameUntilEitherGoes) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto link = Node::create("link");
    auto end = Node::create("end");
    auto target = Node::create("target");
    auto other = Node::create("other");
    link->setPosition({100, 0, 0});
    link->addChild(end);
    target->setPosition({0, 50, 400});
    other->setPosition({0, 0, -500});
    for (const auto& n : {link, target, other}) {
        scene->getRoot()->addChild(n);
    }

    // At the adopter's origin, so that after the next frame its world position equals the target's
    // exactly.
    end->setPosition({0, 0, 0});
    end->setAdopter(target);
    f.engine().app().runFrame();
    nodeTestExpectNear(end->getWorldPosition(), {0, 50, 400}, "on the adopter");
    EXPECT_EQ(end->getParent(), link.get()) << "still its parent's child";
    target->setPosition({-200, 50, 600});
    f.engine().app().runFrame();
    nodeTestExpectNear(end->getWorldPosition(), {-200, 50, 600}, "followed");

    // Its place at the adoption counts in the adopter's space.
    auto marker = Node::create("marker");
    marker->setPosition({0, 10, 0});
    link->addChild(marker);
    // The marker's local (0, 10, 0) is carried over as an offset from the adopter at (0, 0, -500),
    // giving (0, 10, -500). Its world place under link, (100, 10, 0), does not count.
    marker->setAdopter(other);
    f.engine().app().runFrame();
    nodeTestExpectNear(marker->getWorldPosition(), {0, 10, -500}, "offset");

    // The adopter gone: the node stays where it was, as its parent's child.
    scene->getRoot()->removeChild(target);
    target.reset();
    f.engine().app().runFrame();
    // The node was left at (-200, 50, 600) while link stood at x 100. Moving link by 200 carries
    // it to (0, 50, 600), which shows that it follows its parent again.
    link->setPosition({300, 0, 0});
    f.engine().app().runFrame();
    EXPECT_EQ(end->getAdopter(), nullptr);
    nodeTestExpectNear(end->getWorldPosition(), {0, 50, 600}, "moved with its parent only");
    // The adopted node gone: its following goes with it.
    const size_t subs = f.engine().scenes().frameSubscriptionCount();
    link->removeChild(marker);
    marker.reset();
    EXPECT_EQ(f.engine().scenes().frameSubscriptionCount(), subs - 1);
}
