#pragma once
#include <optional>
#include <string_view>

#include "core/framework/Model.h"
#include "engine/math/Vector3.h"

// How the player steers the own character: by joystick, by a tap on the ground, and the last
// 2D movement direction the joystick gave (none while it is released).
class RoleMoveOperateManager : public Model {
public:
    static constexpr std::string_view kModuleName = "RoleMoveOperateManager";
    explicit RoleMoveOperateManager(AppContext& ctx) : Model(ctx) {}

    bool getIsJoystickMove() const { return mJoystickMove; }
    void setIsJoystickMove(bool on) { mJoystickMove = on; }
    bool getIsClickMove() const { return mClickMove; }
    void setIsClickMove(bool on) { mClickMove = on; }

    void save2DMoveDirection(double x, double y, double z) { mDirection = engine::Vector3{x, y, z}; }
    void clear2DMoveDirection() { mDirection.reset(); }
    const std::optional<engine::Vector3>& get2DMoveDirection() const { return mDirection; }
    // The flight slider's climb (1), sink (-1) or neither (0).
    void saveYMoveDirection(int y) { mYDirection = y; }
    int getYMoveDirection() const { return mYDirection; }

    void reset() override {
        mJoystickMove = false;
        mClickMove = false;
        mDirection.reset();
        mYDirection = 0;
    }

private:
    bool mJoystickMove = false;
    bool mClickMove = false;
    std::optional<engine::Vector3> mDirection;
    int mYDirection = 0;
};
