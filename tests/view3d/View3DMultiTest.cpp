/*
 * Exercises a ring of models: a load queue that runs one model at a time, turning by drag with a
 * lagging tilt, the choice of a single model, name canvases with red points and the idle float.
 * The fixture owns the listener and the touch helpers, and the tests complete loads and advance
 * the clock themselves, so they can look at the states in between. Choosing a model takes the
 * stage out of the carousel state, and sending it back restores that state. Ring positions, angles
 * and tilts are read before an action and compared afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "core/global/Game.h"
#include "engine/render/StageScene.h"
#include "engine/scene/FaceCameraCanvas.h"
#include "engine/scene/TouchShape.h"
#include "engine/ui/Picture.h"
#include "game/common/view3D/View3DMultiSimpleModelComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "view3d/View3DRes.h"

namespace {

using Multi = View3DMultiSimpleModelComponent;
using Record = Multi::ModelRecord;

// What an owner hears of the stage's numbered events.
struct MultiEars : Lifetime {
    // One list for the three events, so their order is checked together with the slot numbers.
    std::vector<std::string> heard;
    void click(int index) { heard.push_back("click " + std::to_string(index)); }
    void end() { heard.push_back("end"); }
    void shield(int index) { heard.push_back("shield " + std::to_string(index)); }
};

struct MultiRig : StageRig {
    MultiEars owner;
    // The ring turns under drags across the screen: its area covers the screen.
    MultiRig() { parent->setSize(app.uiSystem().getScreenSize()); }
    // Returns an active stage whose events are already listened to. The caller's stage is declared
    // after the fixture and so is destroyed before the client and the listener.
    framework::Owned<Multi> stage() {
        auto s = make<Multi>({.scene = "scene/multi.scene"});
        s->addEventListener<&MultiEars::click>(Multi::EventName::CLICK_MODEL_BEGIN, &owner);
        s->addEventListener<&MultiEars::end>(Multi::EventName::DO_TWEEN_MODEL_END, &owner);
        s->addEventListener<&MultiEars::shield>(Multi::EventName::SHOW_SHIELD_INFO, &owner);
        s->active();
        return s;
    }
    // The unit for drags: one full screen width turns the ring by 360 degrees.
    double width() { return app.ctx().game().getScreenSize().width; }
    // One drag of touch id 0 by dx pixels.
    void drag(double dx) {
        // Presses and makes a single move but leaves the finger down, so a test can look at the
        // ring in mid-drag. The release is a separate call.
        touch(engine::WidgetEvents::TouchBegan, 0, 600);
        touch(engine::WidgetEvents::TouchMoved, 0, 600 + dx);
    }
    void release() { touch(engine::WidgetEvents::TouchEnded, 0, 0); }
    // A tap where the stage draws the slot's node, a little above its foot.
    void touchSlot(Multi& s, int slot) {
        // The name is searched through the whole tree below the ring, since the slots' nodes are
        // nested.
        engine::Node::Ptr node = s.getSceneRoot()->getChild("Node" + std::to_string(slot), true);
        ASSERT_NE(node, nullptr);
        const engine::Vector2 at = s.getView3D()->projectToRect(node->localToWorld({0, 10, 0}), nullptr).value();
        tapIntoScene(app, *parent, s.getScene()->getScene(), at);
    }
};

// Without a picture the record gets one named after its slot, "pic2" for slot 2, so mixed-up
// pictures are noticed.
Record rec(int index, std::string pic = "") {
    return {.res = "shield", .index = index, ._picRes = pic.empty() ? "pic" + std::to_string(index) : pic};
}

// True from the start of a load until after its end, and false for a slot without an avatar. This
// tells a waiting slot from one whose turn has come.
bool requested(const Multi& s, int index) {
    engine::Avatar* a = s.getModel(index).getAvatar();
    return a && (a->isLoading() || a->isLoaded());
}

// Folds a bearing into the range above -180 up to and including 180: 270 becomes -90, 450 becomes
// 90 and -180 becomes 180.
double bearingOf(const engine::Node::Ptr& n) {
    double b = std::fmod(n->getBearing(), 360);
    return b > 180 ? b - 360 : (b <= -180 ? b + 360 : b);
}

engine::Node::Ptr nodeNamed(const Multi& s, const std::string& name) { return s.getSceneRoot()->getChild(name, true); }

} // namespace

TEST(View3DMulti, UpdateAllLoadsOnlyTheGivenSlotsOneAfterAnotherAndCountsAsLoadedAtOnce) {
    MultiRig r;
    auto s = r.stage();
    s->updateAll({rec(2), rec(5), rec(7)});
    // The flag is already set while no model has finished, so it says that the loads were ordered,
    // not that they are done.
    EXPECT_TRUE(s->getIsLoadAlled());
    EXPECT_TRUE(requested(*s, 2));
    EXPECT_FALSE(requested(*s, 5));
    // Slot 2 left the queue when its load began; 5 and 7 wait.
    EXPECT_EQ(s->getLoadQueue().size(), 2u);
    r.loads();
    EXPECT_TRUE(s->getModel(2).getIsLoaded());
    EXPECT_TRUE(requested(*s, 5));
    EXPECT_FALSE(requested(*s, 7));
    r.loads();
    EXPECT_TRUE(requested(*s, 7));
    EXPECT_TRUE(s->getLoadQueue().empty()) << "the queue is empty once the last load has started";
    r.loads();
    // Goes over all slots, so a load of one that was not given would fail here too.
    for (int i = 1; i <= Multi::MODEL_COUNT; ++i) {
        EXPECT_EQ(s->getModel(i).getIsLoaded(), i == 2 || i == 5 || i == 7) << i;
    }
    // Each placed model hangs on its holder with its name canvas and touch shape.
    engine::Node::Ptr holder = nodeNamed(*s, "Node5555");
    ASSERT_NE(s->getModel(5).getAvatar(), nullptr);
    EXPECT_EQ(s->getModel(5).getAvatar()->getNode()->getParent(), holder.get());
    EXPECT_EQ(s->getCanvasList().size(), 3u);
    // The touch shape sits on the slot's outer node, while the avatar hangs on the holder
    // Node5555.
    auto shape = nodeNamed(*s, "Node5")->getComponent<engine::TouchShape>(engine::TouchShape::kComponentName);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->params.at("Index"), 5);
    EXPECT_EQ(shape->width, 100);
    EXPECT_EQ(shape->height, 600);
    EXPECT_EQ((std::vector<std::string>{"pic2", "pic5", "pic7"}), s->getPBImageList());
}

TEST(View3DMulti, AnOverlappingSingleLoadLeavesEachCanvasWithItsOwnPicture) {
    MultiRig r;
    auto s = r.stage();
    s->updateAll({rec(1, "first"), rec(2, "second")});
    // This load runs beside the queue's first one. If the stage kept the picture of the current
    // load in one shared place, "third" would end up on slot 1's canvas.
    s->updateSingle(rec(3, "third"));
    r.loads(); // slots 1 and 3 complete together; slot 1's completion starts slot 2
    r.loads();
    for (auto [slot, pic] : std::vector<std::pair<int, std::string>>{{1, "first"}, {2, "second"}, {3, "third"}}) {
        engine::Node::Ptr node = nodeNamed(*s, "Node" + std::to_string(slot));
        engine::FaceCameraCanvas::Ptr canvas;
        // The canvas is told from the slot node's other children by its type.
        for (const auto& c : node->getChildren()) {
            if (auto cc = std::dynamic_pointer_cast<engine::FaceCameraCanvas>(c)) {
                canvas = cc;
            }
        }
        ASSERT_NE(canvas, nullptr) << slot;
        auto pb = std::dynamic_pointer_cast<engine::Picture>(canvas->getWidgetRoot()->getChildByName("pb"));
        ASSERT_NE(pb, nullptr);
        EXPECT_EQ(pb->getTexture(), pic) << slot;
    }
}

TEST(View3DMulti, ADragOfAQuarterOfTheScreenTurnsTheRingByNinetyDegreesAndTheCounterNodesBack) {
    MultiRig r;
    auto s = r.stage();
    double before = bearingOf(s->getSceneRoot());
    r.drag(r.width() / 4);
    EXPECT_NEAR(s->getRotationAngle(), 90, 1e-9);
    // The ring turns against the drag: +90 degrees of drag to the right count as -90 in the total.
    EXPECT_NEAR(s->getTotalRotateAngle(), -90, 1e-9);
    EXPECT_NEAR(bearingOf(s->getSceneRoot()) - before, -90, 1e-6);
    // Node44 turns by the opposite amount, and -90 and +90 cancel, so the model does not turn
    // along with the ring.
    EXPECT_NEAR(bearingOf(nodeNamed(*s, "Node44")), 90, 1e-6);
}

TEST(View3DMulti, AReleaseSnapsTheRingOntoAStepOf45) {
    struct Case {
        double total;
        double snap;
    };
    // The snap carries on in the direction of the turn and does not go back to the nearest step:
    // 10 + 35 = 45 and -10 - 35 = -45. A ring at rest or exactly on a step gets no extra turn.
    for (Case c : {Case{10, 35}, Case{-10, -35}, Case{0, 0}, Case{45, 0}}) {
        MultiRig r;
        auto s = r.stage();
        double before = s->getSceneRoot()->getBearing();
        if (c.total != 0) {
            // A drag to the left turns the ring the positive way.
            r.drag(-c.total / 360 * r.width());
        } else {
            r.touch(engine::WidgetEvents::TouchBegan, 0, 600);
        }
        EXPECT_NEAR(s->getTotalRotateAngle(), c.total, 1e-9);
        r.release();
        r.app.advance(0.6);
        // The total starts again from zero after the snap, so the next drag is measured from the
        // new step.
        EXPECT_NEAR(s->getTotalRotateAngle(), 0, 1e-9) << c.total;
        // The remainder brings the difference to the nearest whole turn, so bearings of 0 and 360
        // count as equal. For a total of 10 the ring must have turned by 45, and Node22 below by
        // -45.
        EXPECT_NEAR(std::remainder(s->getSceneRoot()->getBearing() - before - (c.total + c.snap), 360), 0, 1e-6)
            << c.total;
        EXPECT_NEAR(std::remainder(nodeNamed(*s, "Node22")->getBearing() + c.total + c.snap, 360), 0, 1e-6) << c.total;
    }
}

TEST(View3DMulti, TheLagQueueKeepsElevenAnglesAndGoesWithItsTimerOnReleaseAndOnDeactivation) {
    MultiRig r;
    r.app.advance(1.0);
    auto s = r.stage();
    // Counted with the stage already active, so the later difference is what the drag itself adds.
    size_t timers = r.app.liveCounts().timers;
    r.touch(engine::WidgetEvents::TouchBegan, 0, 100);
    for (int i = 1; i <= 15; ++i) {
        r.touch(engine::WidgetEvents::TouchMoved, 0, 100 + i);
        // The limit is checked after each of the fifteen moves, so the queue may not even briefly
        // grow past eleven.
        EXPECT_LE(s->getMovePointTab().size(), 11u);
    }
    EXPECT_EQ(s->getMovePointTab().size(), 11u);
    EXPECT_NE(s->getLagTimer(), 0);
    EXPECT_EQ(r.app.liveCounts().timers, timers + 1);
    // Each tick works its oldest angle off the queue onto the holders.
    std::deque<double> queued = s->getMovePointTab();
    r.app.advance(0.2);
    // The number of ticks in 0.2 seconds is not assumed: it is read from how much shorter the
    // queue became. The sum then takes that many angles from the front, the oldest ones.
    size_t worked = queued.size() - s->getMovePointTab().size();
    EXPECT_GE(worked, 1u);
    double sum = 0;
    for (size_t i = 0; i < worked; ++i) {
        sum += queued[i];
    }
    EXPECT_NEAR(s->getTotalInclineAngle(), sum, 1e-9);
    EXPECT_NEAR(nodeNamed(*s, "Node3333")->getBearing(), sum, 1e-9);
    r.release();
    EXPECT_TRUE(s->getMovePointTab().empty());
    EXPECT_EQ(s->getLagTimer(), 0);
    // One frame passes before the live timers are counted again.
    r.app.frames(1);
    EXPECT_EQ(r.app.liveCounts().timers, timers);

    // A new drag starts the timer once more, and this time the deactivation has to clear it
    // without a release.
    r.drag(30);
    EXPECT_NE(s->getLagTimer(), 0);
    s->deactive();
    EXPECT_TRUE(s->getMovePointTab().empty());
    EXPECT_EQ(s->getLagTimer(), 0);
    r.app.frames(1);
    EXPECT_EQ(r.app.liveCounts().timers, timers);
}

TEST(View3DMulti, TurnLeftBeforeAnyDragTurnsByOneDegree) {
    MultiRig r;
    auto s = r.stage();
    double before = s->getSceneRoot()->getBearing();
    // With no drag before it the step is one positive degree, and it goes into the total just as a
    // drag does.
    s->turnLeft();
    EXPECT_NEAR(s->getSceneRoot()->getBearing() - before, 1, 1e-9);
    EXPECT_NEAR(s->getTotalRotateAngle(), 1, 1e-9);
}

TEST(View3DMulti, RedPointsAreMadeOncePerCanvasAndHidingAMissingOneDoesNothing) {
    MultiRig r;
    auto s = r.stage();
    // Slot 1 has no canvas before its load, so neither call may have any effect.
    s->showRedPointByIndex(1); // no canvas yet
    s->hideRedPointByIndex(1);
    s->updateAll({rec(1)});
    r.loads();
    const engine::Widget::Ptr& root = s->getCanvasList().at(0)->getWidgetRoot();
    // The number of children before any badge is the base for both checks: hiding a missing badge
    // leaves it as it is, and showing twice adds one.
    size_t children = root->getChildren().size();
    s->hideRedPointByIndex(1);
    EXPECT_EQ(root->getChildren().size(), children);
    s->showRedPointByIndex(1);
    s->showRedPointByIndex(1);
    EXPECT_EQ(root->getChildren().size(), children + 1);
    auto badge = std::dynamic_pointer_cast<engine::Picture>(root->getChildByName("upgradableStatePB"));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getTexture(), "common2.Icon_17.png");
    EXPECT_EQ(badge->getSize().width, 15);
    EXPECT_EQ(badge->getPositionY(), -20);
    // Hiding takes the badge off the canvas instead of making it invisible, so the lookup by name
    // finds nothing.
    s->hideRedPointByIndex(1);
    EXPECT_EQ(root->getChildByName("upgradableStatePB"), nullptr);
}

TEST(View3DMulti, SelectingAModelTellsAtOnceAndShowsItsInformationWhenItsTweenEnds) {
    MultiRig r;
    auto s = r.stage();
    s->updateAll({rec(1), rec(3)});
    r.loads();
    r.loads();
    // Reports the click, hides the other models and switches to an orthographic camera before any
    // time passes. Turning stays blocked until the tween has ended.
    s->selectdClickModel(3);
    EXPECT_EQ(r.owner.heard, (std::vector<std::string>{"click 3"}));
    EXPECT_EQ(s->getIsAll(), false);
    EXPECT_FALSE(s->getIsMoveAll());
    EXPECT_FALSE(s->getCanMove());
    EXPECT_TRUE(s->getMainCamera()->isOrthographic());
    EXPECT_FALSE(nodeNamed(*s, "Node1")->isEnabled());
    EXPECT_TRUE(nodeNamed(*s, "Node3")->isEnabled());
    r.app.advance(0.5);
    EXPECT_EQ(r.owner.heard.size(), 1u) << "the grow lasts a second";
    // Together 1.1 seconds, just past the one second tween, whose end sends the shield information
    // and allows turning again.
    r.app.advance(0.6);
    EXPECT_EQ(r.owner.heard, (std::vector<std::string>{"click 3", "shield 3"}));
    EXPECT_TRUE(s->getCanMove());
    // The slot node stands at the entry node, enlarged.
    EXPECT_NEAR((nodeNamed(*s, "Node3")->getWorldPosition() - s->getDestPosition()).length(), 0, 1e-6);
    EXPECT_NEAR(nodeNamed(*s, "Node3")->getScale().x, 0.85, 1e-9);
}

TEST(View3DMulti, ATouchOnAModelEntersSingleModeOnlyFromTheCarousel) {
    MultiRig r;
    auto s = r.stage();
    s->updateAll({rec(2), rec(6)});
    r.loads();
    r.loads();
    engine::Vector3 place = nodeNamed(*s, "Node6")->getPosition();
    // A touch reports the click and hides the others, but unlike a direct selection it starts no
    // move.
    r.touchSlot(*s, 6);
    EXPECT_EQ(r.owner.heard, (std::vector<std::string>{"click 6"}));
    EXPECT_EQ(s->getClickIndex(), 6);
    EXPECT_FALSE(s->getIsMoveAll());
    EXPECT_FALSE(s->getCanMove()) << "turning waits for the owner";
    EXPECT_FALSE(nodeNamed(*s, "Node2")->isEnabled());
    EXPECT_EQ(nodeNamed(*s, "Node6")->getPosition(), place) << "the touch moves nothing";
    // The first touch ended the carousel state, so neither this tap nor the call for slot 2 below
    // may report another click.
    r.touchSlot(*s, 6);
    EXPECT_EQ(r.owner.heard.size(), 1u) << "out of the carousel a touch does nothing";
    s->showBigModelView(2);
    EXPECT_EQ(r.owner.heard.size(), 1u) << "the instant form only from the carousel";
}

TEST(View3DMulti, AModelEnlargedAndSentBackEndsWithItsTiltNodeWhereItStarted) {
    MultiRig r;
    auto s = r.stage();
    s->updateAll({rec(1), rec(4)});
    r.loads();
    r.loads();
    // Tilt and place are stored while the model is still in the ring, as the values it has to come
    // back to.
    double start = nodeNamed(*s, "Node444")->getRotation().x;
    engine::Vector3 place = nodeNamed(*s, "Node4")->getPosition();
    s->selectdClickModel(1);
    r.app.advance(1.1);
    // Switches from the enlarged slot 1 to slot 4 at once: the tilt of 15 degrees is there without
    // any time passing.
    s->showSelectedModel(4);
    EXPECT_NEAR(nodeNamed(*s, "Node444")->getRotation().x, start + 15, 1e-9) << "the entry node's tilt";
    // Takes the same 15 degrees off again, also at once. If it were not undone, the tilt would add
    // up with each enlargement.
    s->moveModelInitPosition();
    EXPECT_NEAR(nodeNamed(*s, "Node444")->getRotation().x, start, 1e-9);
    EXPECT_NEAR((nodeNamed(*s, "Node4")->getPosition() - place).length(), 0, 1e-6);
    EXPECT_TRUE(s->getIsMoveAll());
    EXPECT_EQ(s->getIsAll(), true);
    EXPECT_EQ(r.owner.heard.back(), "end");
    EXPECT_FALSE(s->getMainCamera()->isOrthographic());
}

TEST(View3DMulti, FloatLegsLastWholeSecondsDrawnFromTheContextsRandomSource) {
    MultiRig r;
    auto s = r.stage();
    r.app.ctx().random().seed(7);
    // A copy of the generator right after seeding yields the same numbers the stage will draw. It
    // must be taken before the load, which uses up some of them.
    std::mt19937_64 copy = r.app.ctx().random();
    std::uniform_int_distribution<int> seconds(5, 8);
    std::uniform_int_distribution<int> coin(0, 1);
    // The draws have to follow the stage's order, up time, down time, then the coin, or the
    // prediction would no longer fit. With 6 seconds up, 8 down and up first, the checks fall at
    // 5.75, 6 and 14 seconds.
    int up = seconds(copy);
    int down = seconds(copy);
    bool upFirst = coin(copy) == 0;
    s->updateSingle(rec(2));
    r.loads();
    engine::Node::Ptr avatar = s->getModel(2).getAvatar()->getNode();
    // The holder stands at y 5: the legs go to 20 and to -10.
    double firstY = upFirst ? 20 : -10;
    double secondY = upFirst ? -10 : 20;
    int first = upFirst ? up : down;
    int second = upFirst ? down : up;
    r.app.advance(first - 0.25);
    EXPECT_NE(avatar->getPosition().y, firstY);
    r.app.advance(0.25);
    // The wide tolerance leaves room for the end of a leg falling between two frames.
    EXPECT_NEAR(avatar->getPosition().y, firstY, 0.5);
    r.app.advance(second);
    EXPECT_NEAR(avatar->getPosition().y, secondY, 0.5);
    // Stopping also puts the avatar back to height 0, wherever the float had taken it.
    s->stopAllBornAction();
    EXPECT_EQ(avatar->getPosition().y, 0);
}

TEST(View3DMulti, ASecondActivationRaisesTheQualityOnce) {
    MultiRig r;
    auto s = r.stage();
    // Activations are not counted: the second one sends no further request, and a single
    // deactivation is enough for the close.
    s->active();
    EXPECT_EQ(r.rec.only("REQUEST_UIVIEW3D_OPEN").size(), 1u);
    s->deactive();
    EXPECT_EQ(r.rec.only("REQUEST_UIVIEW3D_CLOSE").size(), 1u);
}
