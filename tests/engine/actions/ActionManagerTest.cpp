/*
 * Drives actions on widgets and scene nodes through the engine's action manager and checks when
 * they stop, who keeps them and where they run in a frame. Most tests call update themselves, so
 * the elapsed time is exact; two run whole frames to see the order against other stages and the
 * handling of errors. A stop takes effect at once, leaves the target as it stands and calls no
 * callback. An action started during an update waits for the next one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST(ActionManager, StopAllStopsAtOnceWithoutCallbacks) {
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    int calls = 0;
    w->runAction(act::sequence(act::moveTo(1, {100, 0}), act::call([&] { ++calls; })));
    w->runAction(act::fadeTo(1, 0));
    // Half of each one-second action: x goes from 0 to 50 and the opacity from 1 to 0.5. The stop
    // must keep these values and not jump to the end.
    f.actions().update(0.5);
    EXPECT_EQ(w->getNumberOfRunningActions(), 2u);
    w->stopAllActions();
    EXPECT_EQ(w->getNumberOfRunningActions(), 0u);
    // Would have been enough to finish the move and reach the callback.
    f.actions().update(1);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(w->getPositionX(), 50);
    EXPECT_DOUBLE_EQ(w->getOpacity(), 0.5);
}

TEST(ActionManager, StoppingFromInsideSparesActionsStartedAfterwards) {
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    int later = 0;
    w->runAction(act::moveTo(1, {100, 0}));
    w->runAction(act::sequence(act::delay(0.25), act::call([&] {
                                   w->stopAllActions(); // stops this very sequence and the move
                                   w->runAction(act::sequence(act::delay(0.5), act::call([&] { ++later; })));
                               })));
    f.actions().update(0.25);
    // The move and the calling sequence are gone; what is left is the sequence started after the
    // stop. Stopping covers what ran at that moment, not what follows.
    EXPECT_EQ(w->getNumberOfRunningActions(), 1u);
    double x = w->getPositionX();
    f.actions().update(0.25); // an action started during an update begins in the next one
    EXPECT_EQ(later, 0);
    // The new 0.5 s delay has had two steps of 0.25 s now. Had it also been stepped in the update
    // that started it, the callback would have come one update earlier.
    f.actions().update(0.25);
    EXPECT_EQ(later, 1);
    EXPECT_DOUBLE_EQ(w->getPositionX(), x) << "the stopped move stays where it was";
}

TEST(ActionManager, ActionsOfAGoneTargetAreDroppedWithoutCallbacks) {
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    int calls = 0;
    w->runAction(act::sequence(act::delay(0.5), act::call([&] { ++calls; })));
    std::weak_ptr<Widget> weak = w;
    w->removeFromParent();
    // The last share once the parent has let go. The manager's list must hold none of its own.
    w.reset();
    EXPECT_TRUE(weak.expired()) << "actions do not keep their target alive";
    f.actions().update(1);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(f.actions().size(), 0u);
}

TEST(ActionManager, StopOneActionById) {
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    ActionId move = w->runAction(act::moveBy(1, {100, 0}));
    w->runAction(act::fadeTo(1, 0));
    EXPECT_TRUE(w->stopAction(move));
    // The id no longer names a running action, so the second stop reports false.
    EXPECT_FALSE(w->stopAction(move));
    f.actions().update(1);
    EXPECT_DOUBLE_EQ(w->getPositionX(), 0);
    // Stopping by id leaves the other action of the same widget running to its end.
    EXPECT_DOUBLE_EQ(w->getOpacity(), 0);
}

TEST(ActionManager, ActionsRunAfterTheBeginFrameCallbackByTheSameTime) {
    EngineFixture f;
    f.engine().app().setMaxFPS(32);
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    std::vector<std::string> order;
    f.engine().app().setBeginFrameCallback([&](double dt) {
        order.push_back("begin x=" + std::to_string(int(w->getPositionX())));
        if (f.engine().app().frameCount() == 1) {
            w->runAction(act::moveBy(2 * dt, {20, 0})); // starts in this frame's action stage
        }
    });
    // A task with interval 0 runs in each frame and shows x as it is after the action stage.
    f.engine().app().scheduler().schedule(
        "probe", 0, [&] { order.push_back("task x=" + std::to_string(int(w->getPositionX()))); },
        f.clock().uptimeMicros());
    f.engine().app().runFrame();
    f.engine().app().runFrame();
    // The move lasts two frames, so each adds 10. In both frames the begin callback sees x before
    // that step and the task sees it after.
    EXPECT_EQ(order, (std::vector<std::string>{"begin x=0", "task x=10", "begin x=10", "task x=20"}));
}

TEST(ActionManager, AnErrorInACallbackReachesTheFrameErrorHandlerAndTheFrameGoesOn) {
    EngineFixture f;
    auto w = Widget::create("w");
    f.uiSystem().getRoot()->addChild(w);
    int errors = 0;
    f.engine().app().setErrorHandler([&](std::exception_ptr) { ++errors; });
    w->runAction(act::call([] { throw std::runtime_error("boom"); }));
    auto other = Widget::create("other");
    f.uiSystem().getRoot()->addChild(other);
    // The queue holds the widget past the reset below. That it is gone after the frame shows that
    // the release stage ran, and that it also took the widget off the root.
    f.uiSystem().releaseLater(other);
    std::weak_ptr<Widget> weak = other;
    other.reset();
    f.engine().app().runFrame();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(weak.expired()) << "the end-of-frame releases still ran";
    f.engine().app().runFrame();
    EXPECT_EQ(errors, 1) << "a failed call is not made again";
    EXPECT_EQ(f.actions().size(), 0u);
}

TEST(ActionManager, ActionsRunOnSceneNodes) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto n = Node::create("n");
    scene->getRoot()->addChild(n);
    n->runAction(act::moveBy3D(0.5, {0, 0, 10}));
    n->runAction(act::rotateBy(0.5, 90));
    f.actions().update(0.5);
    EXPECT_EQ(n->getPosition(), (Vector3{0, 0, 10}));
    EXPECT_DOUBLE_EQ(n->getBearing(), 90);
    // A node outside a scene cannot run actions: the call throws instead of quietly dropping the
    // action.
    EXPECT_THROW(Node::create("loose")->runAction(act::delay(1)), std::logic_error);
}
