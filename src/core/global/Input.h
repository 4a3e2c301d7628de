#pragma once
#include <memory>
#include <string>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"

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
        static constexpr int A = 97, B = 98, C = 99, D = 100, E = 101, F = 102, G = 103, H = 104, I = 105;
        static constexpr int J = 106, K = 107, L = 108, M = 109, N = 110, O = 111, P = 112, Q = 113, R = 114;
        static constexpr int S = 115, T = 116, U = 117, V = 118, W = 119, X = 120, Y = 121, Z = 122;
        static constexpr int NUM0 = 48, NUM1 = 49, NUM2 = 50, NUM3 = 51, NUM4 = 52;
        static constexpr int NUM5 = 53, NUM6 = 54, NUM7 = 55, NUM8 = 56, NUM9 = 57;
        static constexpr int NUM_1 = 1073741913, NUM_2 = 1073741914, NUM_3 = 1073741915, NUM_4 = 1073741916,
                             NUM_5 = 1073741917;
        static constexpr int NUM_6 = 1073741918, NUM_7 = 1073741919, NUM_8 = 1073741920, NUM_9 = 1073741921,
                             NUM_0 = 1073741922;
        static constexpr int F1 = 1073741882, F2 = 1073741883, F3 = 1073741884, F4 = 1073741885, F5 = 1073741886,
                             F6 = 1073741887;
        static constexpr int F7 = 1073741888, F8 = 1073741889, F9 = 1073741890, F10 = 1073741891, F11 = 1073741892,
                             F12 = 1073741893;
        static constexpr int SPACE = 32, RETURN = 13;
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
    engine::ScopedConnection mListening;
    int mMouseX = 0;
    int mMouseY = 0;
    bool mLeftButtonDown = false;
    bool mInputEnable = true;
};
