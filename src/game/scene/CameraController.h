#pragma once
#include <cstdint>
#include <string_view>

#include "engine/math/Vector3.h"

// The scene's camera controller, as far as its callers use it so far: the offset of the
// camera from the player, its offset height, its viewing direction and its yaw, as stored.
class CameraController {
public:
    static constexpr std::string_view kModuleName = "CameraController";
    double getOffset() const { return mOffset; }
    void setOffset(double v) { mOffset = v; }
    double getOffsetHeight() const { return mOffsetHeight; }
    void setOffsetHeight(double v) { mOffsetHeight = v; }
    // The greatest offset height a scene asks for.
    static constexpr double MaxCameraHeight = 1500;
    // The camera height buttons raise or lower the offset height by the step.
    void updateCameraHeight(double step) { mOffsetHeight += step; }
    // A scene's own camera height: with `absolute` the offset height becomes `height` (so a
    // second call changes nothing), otherwise it moves by it like a button's step.
    void updateCameraHeight(double height, bool absolute) {
        mOffsetHeight = absolute ? height : mOffsetHeight + height;
    }
    // The camera's tilt, degrees, and the lowest it goes.
    double getPitch() const { return mPitch; }
    void setPitch(double pitch) { mPitch = pitch; }
    double getMinPitch() const { return kMinPitch; }

    const engine::Vector3& getDirection() const { return mDirection; }
    // The camera's turn about the up axis, degrees.
    double getYaw() const { return mYaw; }
    void setYaw(double yaw) { mYaw = yaw; }
    void setDirection(const engine::Vector3& d) { mDirection = d; }
    // The screen shake asked last: its preset and when (game-clock ms); 0 before any.
    void shakeScreen(int preset, int64_t time) {
        mShakePreset = preset;
        mShakeTime = time;
    }
    int getShakePreset() const { return mShakePreset; }
    // A camera preset (a row of `camera_args`): its tilt and offset height; the preset last
    // applied is kept (1, the normal one, before any).
    void applyPreset(int64_t preset, double pitch, double height) {
        mPreset = preset;
        mPitch = pitch;
        mOffsetHeight = height;
    }
    int64_t getPreset() const { return mPreset; }
    int64_t getShakeTime() const { return mShakeTime; }

private:
    static constexpr double kMinPitch = 20;
    double mOffset = 0;
    double mPitch = 45;
    double mOffsetHeight = 0;
    double mYaw = 0;
    engine::Vector3 mDirection{0, 0, -1};
    int mShakePreset = 0;
    int64_t mShakeTime = 0;
    int64_t mPreset = 1;
};
