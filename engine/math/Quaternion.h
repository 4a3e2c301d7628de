#pragma once
#include "engine/math/Vector3.h"

namespace engine {

// A rotation of the scene. Angles are degrees; a positive turn about +y takes +z toward +x,
// so it adds to a bearing. A quaternion made without arguments turns nothing.
struct Quaternion {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 1;

    constexpr Quaternion() = default;
    constexpr Quaternion(double x_, double y_, double z_, double w_) : x(x_), y(y_), z(z_), w(w_) {}

    // The turn by the angle about the axis; a zero axis turns nothing.
    static Quaternion fromAngleAxis(double degrees, const Vector3& axis);
    // Euler angles in degrees, applied as yaw (about y), then pitch (about x), then roll
    // (about z): the product yaw * pitch * roll.
    static Quaternion fromEulerAngles(double pitchX, double yawY, double rollZ);
    static Quaternion fromEulerAngles(const Vector3& degrees) {
        return fromEulerAngles(degrees.x, degrees.y, degrees.z);
    }
    // The turn without roll that takes +z to the direction; the zero vector turns nothing.
    static Quaternion fromDirection(double dx, double dy, double dz);

    // The Euler angles (pitch, yaw, roll) in degrees that give this turn back through
    // fromEulerAngles; yaw and roll in (-180, 180], pitch in [-90, 90].
    Vector3 toEulerAngles() const;

    // The Hamilton product: `a * b` turns by b first, then by a.
    constexpr Quaternion operator*(const Quaternion& r) const {
        return {x * r.w + w * r.x + y * r.z - z * r.y, y * r.w + w * r.y + z * r.x - x * r.z,
                z * r.w + w * r.z + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    // The vector turned by this (unit) quaternion.
    constexpr Vector3 operator*(const Vector3& v) const {
        Vector3 u{x, y, z};
        return v * (w * w - u.dot(u)) + u * (2 * u.dot(v)) + u.cross(v) * (2 * w);
    }
    constexpr bool operator==(const Quaternion&) const = default;

    double length() const;
    // A zero quaternion stays as it is.
    void normalize();
    Quaternion normalized() const {
        Quaternion q = *this;
        q.normalize();
        return q;
    }
};

} // namespace engine
