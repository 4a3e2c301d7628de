#pragma once
#include <string>
#include <tuple>
#include <type_traits>

#include "core/utils/mad/vec3.h"

namespace mad {

inline constexpr double M_EPSILON = 0.000001;

// A quaternion of the stand-by value library: angles in radians, made from (w, x, y, z).
// One made without components is all zeros: it only receives a result.
struct quat {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    constexpr quat() = default;
    constexpr quat(double w_, double x_, double y_, double z_) : x(x_), y(y_), z(z_), w(w_) {}

    template <class T>
    static constexpr bool isquat(const T&) {
        return std::is_same_v<T, quat>;
    }

    quat clone() const { return *this; }
    quat copy() const { return *this; }
    // w, x, y, z: the order of construction.
    std::tuple<double, double, double, double> unpack() const { return {w, x, y, z}; }
    quat& set(double w_, double x_, double y_, double z_) { return *this = quat(w_, x_, y_, z_); }
    quat& set(const quat& q) { return *this = q; }

    quat& add(const quat& u) { return add(u, *this); }
    quat& add(const quat& u, quat& out) const { return out = quat(w + u.w, x + u.x, y + u.y, z + u.z); }
    quat& sub(const quat& u) { return sub(u, *this); }
    quat& sub(const quat& u, quat& out) const { return out = quat(w - u.w, x - u.x, y - u.y, z - u.z); }
    // The Hamilton product receiver * u.
    quat& mul(const quat& u) { return mul(u, *this); }
    quat& mul(const quat& u, quat& out) const { return out = *this * u; }
    quat& scale(double s) { return scale(s, *this); }
    quat& scale(double s, quat& out) const { return out = quat(w * s, x * s, y * s, z * s); }
    double length() const;
    // A zero quaternion is answered as it is, and `out` is left alone.
    quat& normalize() { return normalize(*this); }
    quat& normalize(quat& out);
    // receiver * (1 - t) + u * t, not normalised.
    quat& lerp(const quat& u, double t) { return lerp(u, t, *this); }
    quat& lerp(const quat& u, double t, quat& out) const { return out = *this * (1 - t) + u * t; }

    quat& setAngleAxis(double angle, double ax, double ay, double az);
    quat& setAngleAxis(double angle, const vec3& axis) { return setAngleAxis(angle, axis.x, axis.y, axis.z); }
    quat& fromAngleAxis(double angle, double ax, double ay, double az) { return setAngleAxis(angle, ax, ay, az); }
    quat& fromAngleAxis(double angle, const vec3& axis) { return setAngleAxis(angle, axis); }
    // The angle and the unit axis; a receiver with w outside [-1, 1] is normalised first.
    std::tuple<double, vec3> getAngleAxis();
    // The turn taking unit vector u to unit vector v.
    quat& setBetween(const vec3& u, const vec3& v);
    static quat between(const vec3& u, const vec3& v) { return quat().setBetween(u, v); }
    // The turn from (0, 0, -1) to the unit direction.
    quat& setDirection(double dx, double dy, double dz) { return setBetween(vec3(0, 0, -1), vec3(dx, dy, dz)); }
    quat& setDirection(const vec3& d) { return setDirection(d.x, d.y, d.z); }
    static quat fromDirection(double dx, double dy, double dz) { return quat().setDirection(dx, dy, dz); }
    static quat fromDirection(const vec3& d) { return quat().setDirection(d); }
    // The turn from direction a to direction b, of any lengths.
    quat& fromRotationTo(const vec3& a, const vec3& b);
    // The spherical blend toward r. When the two lie on opposite sides, r itself is negated
    // (the same turn) so the blend takes the short way.
    quat& slerp(quat& r, double t) { return slerp(r, t, *this); }
    quat& slerp(quat& r, double t, quat& out) const;

    quat operator+(const quat& u) const { return quat(w + u.w, x + u.x, y + u.y, z + u.z); }
    quat operator-(const quat& u) const { return quat(w - u.w, x - u.x, y - u.y, z - u.z); }
    quat operator-() const { return quat(-w, -x, -y, -z); }
    quat operator*(const quat& r) const {
        return quat(w * r.w - x * r.x - y * r.y - z * r.z, x * r.w + w * r.x + y * r.z - z * r.y,
                    y * r.w + w * r.y + z * r.x - x * r.z, z * r.w + w * r.z + x * r.y - y * r.x);
    }
    quat operator*(double s) const { return quat(w * s, x * s, y * s, z * s); }
    // v turned by this unit quaternion.
    vec3 operator*(const vec3& v) const;
    bool operator==(const quat&) const = default;

    // "(w, x, y, z)" with six decimals each.
    std::string toString() const;
};

inline std::string toLogText(const quat& q) { return q.toString(); }

using Quaternion = quat;

} // namespace mad
