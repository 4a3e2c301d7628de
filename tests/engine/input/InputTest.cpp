/*
 * Feeds raw touch, mouse, key and app events into the input system and checks what reaches a
 * button in the UI and a listener bound to a scene node. Both callbacks write to the log of one
 * Desk, so the order of its lines shows the order of delivery. The last test reads the clipboard
 * and screen keyboard state directly and needs no listener.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The scene is created from the fixture in a member initializer, so f has to stay declared before
// it. Members are destroyed in reverse order: the connections in keep go first, before the log
// that their callbacks write to.
struct Desk {
    EngineFixture f;
    std::vector<std::string> log;
    std::shared_ptr<Scene> scene = f.engine().scenes().createScene();
    Node::Ptr listener = Node::create("InputNode");
    std::vector<Connection> keep;
    Desk() {
        scene->getAlwaysLiveNode()->addChild(listener);
        keep.push_back(f.engine().input().listen(listener, [this](const InputNotice& n) {
            log.push_back("node " + std::to_string(static_cast<int>(n.type)) + " " + std::to_string(n.x) + "," +
                          std::to_string(n.y));
        }));
        auto btn = Button::create("btn");
        // Big enough that the touch at 10,10 and the mouse at 20,30 both land on the button.
        btn->setSize({100, 100});
        f.uiSystem().getRoot()->addChild(btn);
        keep.push_back(btn->connect(WidgetEvents::TouchBegan, [this](const WidgetEvent& e) {
            log.push_back("ui began " + std::to_string(e.touchId));
        }));
        keep.push_back(
            btn->connect(WidgetEvents::Clicked, [this](const WidgetEvent&) { log.push_back("ui clicked"); }));
    }
};

std::string node(InputNotice::Type t, int x = 0, int y = 0) {
    return "node " + std::to_string(static_cast<int>(t)) + " " + std::to_string(x) + "," + std::to_string(y);
}

} // namespace

TEST(Input, TouchesGoToTheUIFirstThenToTheListenerNode) {
    Desk d;
    d.f.engine().input().touchBegan(2, 10, 10);
    d.f.engine().input().touchEnded(2, 10, 10);
    using T = InputNotice::Type;
    EXPECT_EQ(d.log, (std::vector<std::string>{"ui began 2", node(T::TouchBegan, 10, 10), "ui clicked",
                                               node(T::TouchEnded, 10, 10)}));
}

TEST(Input, TheMouseIsTouchZeroAtTheLastMousePosition) {
    Desk d;
    InputSystem& in = d.f.engine().input();
    in.mouseMove(0, 20, 30, 20, 30);
    in.mouseButtonDown(4); // any button
    in.mouseButtonUp(4);
    using T = InputNotice::Type;
    // The two button notices carry 0,0 although the mouse is at 20,30. The remembered position
    // serves the UI touch, which is why the button hears touch 0 and a click.
    EXPECT_EQ(d.log, (std::vector<std::string>{node(T::MouseMove, 20, 30), "ui began 0", node(T::MouseButtonDown),
                                               "ui clicked", node(T::MouseButtonUp)}));
}

TEST(Input, ListenersGoWithTheirNodeAndErrorsReachTheHandler) {
    Desk d;
    InputSystem& in = d.f.engine().input();
    int errors = 0;
    d.f.engine().app().setErrorHandler([&](std::exception_ptr) { ++errors; });
    auto bad = Node::create("bad");
    d.scene->getRoot()->addChild(bad);
    Connection c = in.listen(bad, [](const InputNotice&) { throw std::runtime_error("listener failed"); });
    in.keyDown(97);
    // The exception does not leave keyDown; it ends up in the error handler, once for the one
    // failing listener.
    EXPECT_EQ(errors, 1);
    bad->removeFromParent();
    // Removing the node from its parent still leaves this reference. Once it goes, the node dies
    // and its connection with it, so the next event raises no second error.
    bad.reset();
    EXPECT_FALSE(c.connected());
    in.enterBackground();
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(in.listenerCount(), 1u);
    EXPECT_EQ(d.log.back(), node(InputNotice::Type::EnterBackground));
}

TEST(Input, ClipboardAndKeyboardState) {
    EngineFixture f;
    InputSystem& in = f.engine().input();
    EXPECT_FALSE(in.hasClipboardText());
    in.setClipboardText("邀请码 42");
    EXPECT_TRUE(in.hasClipboardText());
    EXPECT_EQ(in.getClipboardText(), "邀请码 42");
    EXPECT_FALSE(in.isScreenKeyboardVisible());
}
