#pragma once
#include <string_view>

// The scene's camera controller, as far as its callers use it so far: the offset of the
// camera from the player and its offset height, as stored.
class CameraController {
public:
    static constexpr std::string_view kModuleName = "CameraController";
    double getOffset() const { return mOffset; }
    void setOffset(double v) { mOffset = v; }
    double getOffsetHeight() const { return mOffsetHeight; }
    void setOffsetHeight(double v) { mOffsetHeight = v; }

private:
    double mOffset = 0;
    double mOffsetHeight = 0;
};
