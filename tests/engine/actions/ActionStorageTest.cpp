#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A move, a turn, a scale and a fade on plain widgets, on a kind of widget and on nodes,
// with a callback in the same update that lets one target go and starts many more actions.
TEST(ActionStorage, SimpleActionsKeepTheirStateWhileTheListChangesAroundThem) {
    EngineFixture f;
    auto scene = f.engine().scenes().createScene();
    auto plain = Widget::create("plain");
    auto button = Button::create("button");
    auto node = Node::create("node");
    auto doomed = Node::create("doomed");
    f.uiSystem().getRoot()->addChild(plain);
    f.uiSystem().getRoot()->addChild(button);
    scene->getRoot()->addChild(node);
    scene->getRoot()->addChild(doomed);
    std::vector<Node::Ptr> extra;

    // First in the list: a callback that lets `doomed` go and starts actions on new nodes.
    node->runAction(act::sequence(act::delay(0.25), act::call([&] {
                                      doomed->removeFromParent();
                                      doomed.reset();
                                      for (int i = 0; i < 200; ++i) {
                                          extra.push_back(Node::create());
                                          scene->getRoot()->addChild(extra.back());
                                          extra.back()->runAction(act::moveBy3D(1, {1, 0, 0}));
                                      }
                                  })));
    doomed->runAction(act::moveBy3D(1, {100, 0, 0}));
    plain->runAction(act::moveBy(1, {100, 40}));
    plain->runAction(act::rotateBy(1, 90));
    button->runAction(act::moveTo(1, {200, 0}));
    button->runAction(act::scaleTo(1, 3));
    node->runAction(act::moveBy3D(1, {0, 0, 10}));
    node->runAction(act::fadeTo(1, 0)); // a node has no opacity: it runs and changes nothing

    f.actions().update(0.25);
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(extra.size(), 200u);
    EXPECT_EQ(extra[0]->getPosition(), (Vector3{0, 0, 0})) << "started during the update: first stepped in the next";
    for (int i = 0; i < 3; ++i) {
        f.actions().update(0.25);
    }
    EXPECT_EQ(plain->getPosition(), (Vector2{100, 40}));
    EXPECT_DOUBLE_EQ(plain->getRotation(), 90);
    EXPECT_EQ(button->getPosition(), (Vector2{200, 0}));
    EXPECT_DOUBLE_EQ(button->getScale().x, 3);
    EXPECT_EQ(node->getPosition(), (Vector3{0, 0, 10}));
    EXPECT_DOUBLE_EQ(extra[0]->getPosition().x, 0.75);
    EXPECT_EQ(plain->getNumberOfRunningActions() + button->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(f.actions().size(), 200u) << "only the late moves are left";

    // The widget moved by an action is found where it went.
    plain->setSize({10, 10});
    plain->setTouchEnabled(true);
    plain->setRotation(0);
    EXPECT_EQ(f.uiSystem().topWidgetAt({105, 45}), plain.get());
}

TEST(ActionStorage, StoppedFromACallbackASimpleActionDoesNotStepAgain) {
    EngineFixture f;
    auto a = Widget::create("a");
    auto b = Widget::create("b");
    f.uiSystem().getRoot()->addChild(a);
    f.uiSystem().getRoot()->addChild(b);
    ActionId move = 0;
    a->runAction(act::sequence(act::delay(0.5), act::call([&] {
                                   b->stopAction(move);
                                   a->stopAllActions();
                               })));
    move = b->runAction(act::moveBy(1, {100, 0}));
    a->runAction(act::moveBy(1, {100, 0}));
    f.actions().update(0.5);
    EXPECT_DOUBLE_EQ(b->getPositionX(), 0) << "stopped before its turn in the update";
    EXPECT_DOUBLE_EQ(a->getPositionX(), 0);
    f.actions().update(0.5);
    EXPECT_DOUBLE_EQ(b->getPositionX(), 0);
    EXPECT_EQ(f.actions().size(), 0u);
}

} // namespace
