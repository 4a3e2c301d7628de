#pragma once
#include <memory>
#include <string>

#include "engine/ui/Connection.h"

class AppContext;
namespace engine {
class Node;
struct InputNotice;
} // namespace engine

// Turns the platform's input notices into global events, holds the input switch (while it is
// off every input event is dropped and the mask window "MaskView" covers the UI) and passes
// the clipboard and on-screen keyboard queries through.
class Input {
public:
    struct MOUSEB {
        static constexpr int LEFT = 1;
        static constexpr int MIDDLE = 2;
        static constexpr int RIGHT = 4;
    };
    // Key codes, the platform's own: characters, and 2^30 plus the scan code for the rest.
    struct KEY {
        static constexpr int A = 97;
        static constexpr int Z = 122;
        static constexpr int NUM0 = 48;
        static constexpr int NUM9 = 57;
        static constexpr int NUM_1 = 1073741913;
        static constexpr int NUM_9 = 1073741921;
        static constexpr int NUM_0 = 1073741922;
        static constexpr int F1 = 1073741882;
        static constexpr int F12 = 1073741893;
        static constexpr int SPACE = 32;
        static constexpr int RETURN = 13;
        // The letter, digit, keypad and function keys by position (letter 0 is A).
        static constexpr int letter(int i) { return A + i; }
        static constexpr int digit(int i) { return NUM0 + i; }
        static constexpr int keypad(int i) { return i == 0 ? NUM_0 : NUM_1 + i - 1; }
        static constexpr int function(int i) { return F1 + i - 1; }
    };

    explicit Input(AppContext& ctx);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Creates the listening node "InputNode" under the node and subscribes to the notices.
    void attachToScene(const std::shared_ptr<engine::Node>& node);

    void setEnable(bool enable);
    bool isEnabled() const { return mInputEnable; }

    void setClipboardText(const std::string& text);
    std::string getClipboardText() const;
    bool hasClipboardText() const;
    bool isScreenKeyboardVisible() const;

    void onKeyDown(int key);
    void onKeyUp(int key);
    void onTouchBegin(int id, int x, int y);
    void onTouchEnd(int id, int x, int y);
    void onTouchMove(int id, int x, int y, int dx, int dy);
    void onMouseButtonDown(int button);
    void onMouseButtonUp(int button);
    void onMouseMove(int buttons, int x, int y, int dx, int dy);
    void onMouseWheel(int buttons, int wheel);
    void onEnterBackground();
    void onLeaveBackground();

    int mouseX() const { return mMouseX; }
    int mouseY() const { return mMouseY; }
    bool leftButtonDown() const { return mLeftButtonDown; }
    const std::shared_ptr<engine::Node>& listenerNode() const { return mListenerNode; }

private:
    void onNotice(const engine::InputNotice& n);

    AppContext& mCtx;
    std::shared_ptr<engine::Node> mListenerNode;
    engine::Connection mListening;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mLeftButtonDown = false;
    bool mInputEnable = true;
};
