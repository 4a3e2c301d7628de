/*
 * Checks a carousel of rings: how swipes and direct selection shift the row, and which scene
 * values the stage restores or leaves alone. Activation reads the slot positions and the item
 * scale from the scene, updateAllRing() fills the nodes, and a touch that begins and ends on the
 * parent widget then starts a timed move. The selection event goes out when that move is complete,
 * so tests advance the clock before reading it. Node positions and scales are the evidence in
 * nearly all the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/StageScene.h"
#include "engine/ui/Widget.h"
#include "game/common/view3D/View3DRingModelView.h"
#include "game/ring/RingConst.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using Rings = View3DRingModelView;

// All rings share one model, so the tid is what tells them apart.
struct Ring : Rings::RingVo {
    int64_t tid;
    explicit Ring(int64_t t) : tid(t) {}
    int64_t getTid() const override { return tid; }
    std::string getModelUrl() const override { return "ring"; }
};

// Tids run from 1 to n in list order, so a ring's tid is also its place in the row.
std::vector<Rings::RingPtr> rings(int n) {
    std::vector<Rings::RingPtr> list;
    for (int i = 1; i <= n; ++i) {
        list.push_back(std::make_shared<Ring>(i));
    }
    return list;
}

// The carousel scene: "ring_node1" to "ring_node5" at x 0, 2, 4, 6, 8 (slot 2 raised to y 1),
// each at scale 0.5: spacing 2, item scale 0.5, big scale 0.8.
struct RingRig : StageRig {
    BusRecorder changes{app.bus(), Event::SELECTED_RING_CHANGE};
    // The order is needed: activation builds the scene and reads its slots before rings are put on
    // them, and the load comes last. Leaving out the type gives the normal carousel.
    framework::Owned<Rings> stage(int count, std::optional<int> type = std::nullopt) {
        auto s = make<Rings>({.scene = "scene/rings.scene"});
        s->active();
        s->updateAllRing(rings(count), type);
        loads();
        return s;
    }
    // Only the start and the end of the touch are sent. An end left of the start, such as 300 to
    // 100, is a left swipe and asks for the next ring.
    void swipe(double from, double to) {
        touch(engine::WidgetEvents::TouchBegan, 0, from);
        touch(engine::WidgetEvents::TouchEnded, 0, to);
    }
};

// Stores two entries per node, position then scale: node i is at 2 * (i - 1) and the entry after
// it, so node 1 fills entries 0 and 1.
std::vector<engine::Vector3> places(const Rings& s) {
    std::vector<engine::Vector3> v;
    for (int i = 1; i <= Rings::kRingCount; ++i) {
        v.push_back(s.ringNode(i)->getPosition());
        v.push_back(s.ringNode(i)->getScale());
    }
    return v;
}

void expectAt(const Rings& s, int i, double x, double y, double scale) {
    engine::Node::Ptr n = s.ringNode(i);
    EXPECT_NEAR(n->getPosition().x, x, 1e-9) << i;
    EXPECT_NEAR(n->getPosition().y, y, 1e-9) << i;
    EXPECT_NEAR(n->getScale().x, scale, 1e-9) << i;
    EXPECT_NEAR(n->getScale().z, scale, 1e-9) << i;
}

} // namespace

TEST(View3DRing, SwipesThatMustNotMoveTheRow) {
    struct Case {
        const char* name;
        int count;
        int64_t selected;
        double from, to;
    };
    for (Case c : {Case{"one ring", 1, 1, 300, 100}, Case{"a touch ending where it began", 3, 1, 300, 300},
                   Case{"the first ring and a right swipe", 3, 1, 100, 300},
                   Case{"the third of three and a left swipe", 3, 3, 300, 100}}) {
        RingRig r;
        auto s = r.stage(c.count);
        // Selecting may itself move or scale nodes, so it comes before the snapshot that the swipe
        // is compared with.
        s->setSelectRingItem(c.selected);
        std::vector<engine::Vector3> before = places(*s);
        r.swipe(c.from, c.to);
        EXPECT_FALSE(s->isMoving()) << c.name;
        // Longer than the 0.25 seconds after which the other tests find a move finished, so a move
        // wrongly started would have shown by now.
        r.app.advance(0.3);
        EXPECT_EQ(places(*s), before) << c.name;
        EXPECT_TRUE(r.changes.lines.empty()) << c.name;
    }
}

TEST(View3DRing, ALeftSwipeFromTheFirstRingMovesTheRowAndAnnouncesTheSecondFiveTimes) {
    RingRig r;
    auto s = r.stage(3);
    expectAt(*s, 1, 0, 1, 0.8);
    expectAt(*s, 2, 2, 0, 0.5);
    r.swipe(300, 250);
    EXPECT_TRUE(s->isMoving());
    r.app.advance(0.1);
    r.swipe(300, 250); // during the move: ignored
    EXPECT_TRUE(r.changes.lines.empty());
    // Together with the 0.1 above this makes 0.25 seconds, the end of the first move. Had the
    // second swipe counted, the row would still be moving or be one ring further on.
    r.app.advance(0.15);
    // One move sends the event five times, although the row holds just three rings; listeners have
    // to bear the repeats.
    EXPECT_EQ(r.changes.lines, std::vector<std::string>(5, "SELECTED_RING_CHANGE 2"));
    EXPECT_FALSE(s->isMoving());
    expectAt(*s, 1, -2, 0, 0.5);
    expectAt(*s, 2, 0, 1, 0.8);
    for (int i = 3; i <= 5; ++i) {
        // The row shifts by one spacing of 2, nodes without a ring included: node 3 goes from 4 to
        // 2 and node 5 from 8 to 6.
        expectAt(*s, i, 2 * (i - 1) - 2, 0, 0.5);
    }
    // And back with a right swipe.
    r.swipe(100, 300);
    r.app.advance(0.25);
    expectAt(*s, 1, 0, 1, 0.8);
    EXPECT_EQ(r.changes.lines.back(), "SELECTED_RING_CHANGE 1");
}

TEST(View3DRing, DirectSelectionOfTheThirdOfFourPlacesTheFourAtOnce) {
    RingRig r;
    auto s = r.stage(4);
    engine::Vector3 fifth = s->ringNode(5)->getPosition();
    s->setSelectRingItem(3);
    for (int i = 1; i <= 4; ++i) {
        // The third ring must stand at x 0, so the row shifts by 4 and the rings land at -4, -2, 0
        // and 2, without any time passing.
        expectAt(*s, i, 2 * (i - 1) - 4, i == 3 ? 1 : 0, i == 3 ? 0.8 : 0.5);
    }
    // Direct selection places just the nodes that hold rings, whereas a swipe takes all five
    // along.
    EXPECT_EQ(s->ringNode(5)->getPosition(), fifth);
}

TEST(View3DRing, DirectSelectionOfTheFirstChangesOnlyItsScale) {
    RingRig r;
    auto t = r.stage(4, RingConst::View3DType::RingStrengthen);
    std::vector<engine::Vector3> before = places(*t);
    t->setSelectRingItem(1);
    std::vector<engine::Vector3> after = places(*t);
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NEAR(after[1].x, 0.8, 1e-9) << "only node 1's scale";
    // Skips node 1's two entries; every other position and scale must be untouched.
    EXPECT_TRUE(std::equal(after.begin() + 2, after.end(), before.begin() + 2));
}

TEST(View3DRing, TheStrengthenViewLeavesHeightsAndScalesAsTheSceneHasThem) {
    RingRig r;
    auto s = r.stage(3, RingConst::View3DType::RingStrengthen);
    ASSERT_TRUE(s->getModel(3).getIsLoaded());
    expectAt(*s, 1, 0, 0, 0.5);
    // The scene's own height of 1 on slot 2 survives here, where the normal view lowers it to 0.
    expectAt(*s, 2, 2, 1, 0.5);
}

TEST(View3DRing, ADeactivationInMidMoveLeavesLaterSwipesWorkingWithTheSlotsReadAgain) {
    RingRig r;
    auto s = r.stage(3);
    r.swipe(300, 250);
    r.app.advance(0.1);
    ASSERT_TRUE(s->isMoving());
    s->deactive();
    EXPECT_FALSE(s->isMoving());
    // The scale is optional and is emptied on deactivation, so it cannot outlive the scene it was
    // read from.
    EXPECT_FALSE(s->getItemScale());
    s->active();
    EXPECT_EQ(s->getSlot(1), (engine::Vector2{0, 0}));
    // Height 1 is the scene's value. The earlier session had lowered this node to 0, so the slots
    // must come from the new scene and not from remembered positions.
    EXPECT_EQ(s->getSlot(2), (engine::Vector2{2, 1}));
    EXPECT_EQ(s->getItemScale(), 0.5);
    s->updateAllRing(rings(3), std::nullopt);
    r.loads();
    r.swipe(300, 250);
    r.app.advance(0.25);
    // Five lines in all belong to the second swipe; the move cut off by the deactivation announced
    // nothing.
    EXPECT_EQ(r.changes.lines, std::vector<std::string>(5, "SELECTED_RING_CHANGE 2"));
}

TEST(View3DRing, APanelHangsOverItsRingAtATenthOfItsSize) {
    RingRig r;
    auto s = r.stage(2);
    auto w = engine::Widget::create("panel");
    w->setSize({200, 80});
    s->addRingItem(w, 2);
    ASSERT_EQ(s->getRingItemList().size(), 1u);
    const engine::FaceCameraCanvas::Ptr& canvas = s->getRingItemList()[0];
    EXPECT_EQ(canvas->getParent()->getName(), "ui_node2");
    EXPECT_EQ(canvas->renderOrder, 99999);
    EXPECT_FALSE(canvas->depthTest);
    EXPECT_EQ(canvas->getWidth(), 200);
    EXPECT_EQ(w->getParent(), canvas->getWidgetRoot().get());
    // Half of the panel's 200 by 80, in the canvas's own units.
    EXPECT_EQ(w->getPosition(), (engine::Vector2{100, 40}));
    EXPECT_NEAR(w->getScale().x, 0.1, 1e-12);
    s->removeAllRingItem();
    EXPECT_TRUE(s->getRingItemList().empty());
}
