/*
 * Builds rotations from an axis, Euler angles or a direction, and reads Euler angles back.
 * fromDirection goes through fromEulerAngles, which multiplies three fromAngleAxis turns;
 * toEulerAngles inverts that exact order, so the two must change together.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

double toDegrees(double rad) { return rad / kRadPerDeg; }

} // namespace

Quaternion Quaternion::fromAngleAxis(double degrees, const Vector3& axis) {
    double len = axis.length();
    if (len == 0) {
        return {};
    }
    double half = degrees * kRadPerDeg / 2;
    // Dividing by the length accepts an axis of any non-zero length: 90 degrees about (0, 2, 0)
    // gives s = 0.354 and y = 0.707.
    double s = std::sin(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, std::cos(half)};
}

Quaternion Quaternion::fromEulerAngles(double pitchX, double yawY, double rollZ) {
    return fromAngleAxis(yawY, {0, 1, 0}) * fromAngleAxis(pitchX, {1, 0, 0}) * fromAngleAxis(rollZ, {0, 0, 1});
}

Quaternion Quaternion::fromDirection(double dx, double dy, double dz) {
    if (dx == 0 && dy == 0 && dz == 0) {
        return {};
    }
    double yaw = toDegrees(std::atan2(dx, dz));
    // A positive pitch takes +z toward -y, hence the minus: straight up, (0, 1, 0), gives -90.
    double pitch = toDegrees(std::atan2(-dy, std::hypot(dx, dz)));
    return fromEulerAngles(pitch, yaw, 0);
}

// Expects a unit quaternion, as the matrix entries hold only for length 1.
Vector3 Quaternion::toEulerAngles() const {
    // Entries of the rotation matrix; for yaw * pitch * roll, m12 = -sin(pitch).
    double m00 = 1 - 2 * (y * y + z * z);
    double m02 = 2 * (x * z + y * w);
    double m10 = 2 * (x * y + z * w);
    double m11 = 1 - 2 * (x * x + z * z);
    double m12 = 2 * (y * z - x * w);
    double m20 = 2 * (x * z - y * w);
    double m22 = 1 - 2 * (x * x + y * y);
    // Rounding can push the value slightly past 1, where asin gives NaN.
    double sinPitch = std::clamp(-m12, -1.0, 1.0);
    double pitch = std::asin(sinPitch);
    double yaw = 0;
    double roll = 0;
    // The four entries used here all scale with cos(pitch), so near 90 degrees they vanish and
    // their angles become noise.
    if (std::abs(sinPitch) < 0.9999999) {
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis: give it all to yaw.
        yaw = std::atan2(-m20, m00);
    }
    return {toDegrees(pitch), toDegrees(yaw), toDegrees(roll)};
}

double Quaternion::length() const { return std::sqrt(x * x + y * y + z * z + w * w); }

void Quaternion::normalize() {
    double len = length();
    if (len > 0) {
        x /= len;
        y /= len;
        z /= len;
        w /= len;
    }
}

} // namespace engine
