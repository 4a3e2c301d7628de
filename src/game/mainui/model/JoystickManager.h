#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/Model.h"
#include "engine/scene/Geometry.h"

// Who drives the movement joystick; the joystick view sends its steering on this model.
class JoystickManager : public Model {
public:
    static constexpr std::string_view kModuleName = "JoystickManager";
    struct LocalEvent {
        // (JoystickPoint) the screen point where a touch started
        static constexpr int64_t BEGAN = 1;
        // (JoystickPoint) the (x, z) direction, every frame while steering
        static constexpr int64_t MOVE = 2;
        static constexpr int64_t STOP = 3;
    };
    struct JoystickPoint {
        int64_t touchId = 0;
        engine::Vector2 point;
    };
    explicit JoystickManager(AppContext& ctx) : Model(ctx) {}

    // Every call stops a follow under way, whatever the flag.
    void setIsUsingMouse(bool value);
    bool getIsUsingMouse() const { return mUsingMouse; }
    // While the keyboard drives, the joystick view ignores touches.
    void setIsUsingKeyBoard(bool value) { mUsingKeyBoard = value; }
    bool getIsUsingKeyBoard() const { return mUsingKeyBoard; }

private:
    bool mUsingMouse = false;
    bool mUsingKeyBoard = false;
};
