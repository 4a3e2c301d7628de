#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/input/InputNotice.h"
#include "engine/scene/Node.h"
#include "engine/ui/Connection.h"

namespace engine {

// The platform's input. A notice goes first to the UI system (touches hit-test its widgets;
// the mouse stands for touch 0 at the last mouse position while a button is held; typed text
// goes to the field with the focus), then to every listener node, whatever the UI did with
// it. An error raised by a listener goes to the frame driver's error handler when it has one.
// Also the clipboard and the on-screen keyboard state.
class InputSystem {
public:
    static constexpr int kMouseTouchId = 0;

    InputSystem(App& app, UISystem& ui) : mApp(app), mUI(ui) {}
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The handler hears every notice while the node lives and the connection holds.
    Connection listen(const Node::Ptr& node, std::function<void(const InputNotice&)> handler);
    size_t listenerCount();

    void deliver(const InputNotice& n);
    void keyDown(int key) { deliver({.type = InputNotice::Type::KeyDown, .key = key}); }
    void keyUp(int key) { deliver({.type = InputNotice::Type::KeyUp, .key = key}); }
    void touchBegan(int id, int x, int y) {
        deliver({.type = InputNotice::Type::TouchBegan, .touchId = id, .x = x, .y = y});
    }
    void touchEnded(int id, int x, int y) {
        deliver({.type = InputNotice::Type::TouchEnded, .touchId = id, .x = x, .y = y});
    }
    void touchMoved(int id, int x, int y, int dx, int dy) {
        deliver({.type = InputNotice::Type::TouchMoved, .touchId = id, .x = x, .y = y, .dx = dx, .dy = dy});
    }
    void touchCancelled(int id, int x, int y) {
        deliver({.type = InputNotice::Type::TouchCancelled, .touchId = id, .x = x, .y = y});
    }
    void mouseButtonDown(int button) { deliver({.type = InputNotice::Type::MouseButtonDown, .button = button}); }
    void mouseButtonUp(int button) { deliver({.type = InputNotice::Type::MouseButtonUp, .button = button}); }
    void mouseMove(int buttons, int x, int y, int dx, int dy) {
        deliver({.type = InputNotice::Type::MouseMove, .x = x, .y = y, .dx = dx, .dy = dy, .buttons = buttons});
    }
    void mouseWheel(int buttons, int wheel) {
        deliver({.type = InputNotice::Type::MouseWheel, .buttons = buttons, .wheel = wheel});
    }
    void textInput(std::string text) { deliver({.type = InputNotice::Type::TextInput, .text = std::move(text)}); }
    void enterBackground() { deliver({.type = InputNotice::Type::EnterBackground}); }
    void leaveBackground() { deliver({.type = InputNotice::Type::LeaveBackground}); }

    void setClipboardText(std::string text) { mClipboard = std::move(text); }
    const std::string& getClipboardText() const { return mClipboard; }
    bool hasClipboardText() const { return !mClipboard.empty(); }
    bool isScreenKeyboardVisible() const { return mKeyboard; }
    void setScreenKeyboardVisible(bool v) { mKeyboard = v; }

private:
    struct Listener {
        std::weak_ptr<Node> node;
        std::weak_ptr<detail::SlotState> state;
        std::function<void(const InputNotice&)> fn;
    };
    void toUI(const InputNotice& n);
    void toListeners(const InputNotice& n);

    App& mApp;
    UISystem& mUI;
    std::vector<Listener> mListeners;
    std::string mClipboard;
    bool mKeyboard = false;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mMouseHeld = false;
};

} // namespace engine
