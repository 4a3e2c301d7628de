#pragma once
#include <string>

namespace engine {

// The key codes of the keys the system reacts to.
namespace Key {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
} // namespace Key

// One notice of the platform's input, positions and deltas in whole screen pixels.
struct InputNotice {
    enum class Type {
        KeyDown,         // key
        KeyUp,           // key
        TouchBegan,      // touchId, x, y
        TouchEnded,      // touchId, x, y
        TouchMoved,      // touchId, x, y, dx, dy
        TouchCancelled,  // touchId, x, y
        MouseButtonDown, // button
        MouseButtonUp,   // button
        MouseMove,       // buttons, x, y, dx, dy
        MouseWheel,      // buttons, wheel
        TextInput,       // text typed on the keyboard
        EnterBackground,
        LeaveBackground,
    };
    Type type = Type::KeyDown;
    int key = 0;
    int touchId = 0;
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    int button = 0;
    int buttons = 0;
    int wheel = 0;
    std::string text{};
};

} // namespace engine
