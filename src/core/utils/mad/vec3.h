/*
 * Holds three double components with component-wise arithmetic, lengths, products, blending and
 * rotation. Forms without `out` hand the receiver to the form with `out`, which builds its whole
 * result before storing it. Operators leave both operands alone. quat builds on this type for its
 * axes and directions, while rotate goes the other way and hands the vector to quat's product.
 */
#pragma once
#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

namespace mad {

// Declared only: quat.h includes this header and needs vec3 complete, so including it here would
// make a circle. Code that uses quat's contents therefore belongs in vec3.cpp.
struct quat;

// A 3D vector of the stand-by value library, with the forms of `vec2`.
struct vec3 {
    double x = 0;
    double y = 0;
    double z = 0;

    // Shared by all users and const; take a copy before calling a method that changes the
    // receiver.
    static const vec3 LEFT, RIGHT, UP, DOWN, FORWARD, BACK, ONE, UNIT_X, UNIT_Y, UNIT_Z, NEGATIVE_UNIT_X,
        NEGATIVE_UNIT_Y, NEGATIVE_UNIT_Z, UNIT_SCALE;

    constexpr vec3() = default;
    // Explicit, so a bare number does not become a vector unnoticed. vec3(2) is (2, 0, 0), not (2,
    // 2, 2).
    constexpr explicit vec3(double x_, double y_ = 0, double z_ = 0) : x(x_), y(y_), z(z_) {}

    template <class T>
    static constexpr bool isvec3(const T&) {
        return std::is_same_v<T, vec3>;
    }

    vec3 clone() const { return *this; }
    vec3 copy() const { return *this; }
    std::tuple<double, double, double> unpack() const { return {x, y, z}; }
    // Omitted components are reset to 0 rather than kept: set(5) on (1, 2, 3) gives (5, 0, 0).
    vec3& set(double x_, double y_ = 0, double z_ = 0) {
        x = x_;
        y = y_;
        z = z_;
        return *this;
    }
    vec3& set(const vec3& v) { return *this = v; }

    vec3& add(const vec3& u) { return add(u, *this); }
    // `out` may be the receiver or `u`, since both are read before the assignment.
    vec3& add(const vec3& u, vec3& out) const { return out = vec3(x + u.x, y + u.y, z + u.z); }
    vec3& sub(const vec3& u) { return sub(u, *this); }
    vec3& sub(const vec3& u, vec3& out) const { return out = vec3(x - u.x, y - u.y, z - u.z); }
    vec3& mul(const vec3& u) { return mul(u, *this); }
    vec3& mul(const vec3& u, vec3& out) const { return out = vec3(x * u.x, y * u.y, z * u.z); }
    vec3& div(const vec3& u) { return div(u, *this); }
    vec3& div(const vec3& u, vec3& out) const { return out = vec3(x / u.x, y / u.y, z / u.z); }
    vec3& scale(double s) { return scale(s, *this); }
    vec3& scale(double s, vec3& out) const { return out = vec3(x * s, y * s, z * s); }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // A zero vector is answered as it is, and `out` is left alone.
    vec3& normalize() { return normalize(*this); }
    vec3& normalize(vec3& out) {
        double len = length();
        // (3, 4, 0) has length 5 and is scaled by 0.2 to (0.6, 0.8, 0). The zero check avoids
        // dividing by 0; the answer then refers to the receiver, even when another `out` was
        // given.
        return len == 0 ? *this : scale(1 / len, out);
    }
    vec3& normalise() { return normalize(); }
    vec3& normalise(vec3& out) { return normalize(out); }
    double distance(const vec3& u) const { return vec3(x - u.x, y - u.y, z - u.z).length(); }
    double dot(const vec3& u) const { return x * u.x + y * u.y + z * u.z; }
    // Radians; NaN when either vector has length 0.
    double angle(const vec3& u) const { return std::acos(dot(u) / (length() * u.length())); }
    vec3& cross(const vec3& u) { return cross(u, *this); }
    vec3& cross(const vec3& u, vec3& out) const {
        // Order matters: x cross y is (0, 0, 1), and swapping the operands flips the sign.
        // Parallel vectors give zero, which quat tests for when it picks an axis.
        return out = vec3(y * u.z - z * u.y, z * u.x - x * u.z, x * u.y - y * u.x);
    }
    vec3& lerp(const vec3& u, double t) { return lerp(u, t, *this); }
    vec3& lerp(const vec3& u, double t, vec3& out) const {
        // t = 0 gives the receiver and t = 1 gives `u`, up to rounding; t is not clamped.
        return out = vec3(x + (u.x - x) * t, y + (u.y - y) * t, z + (u.z - z) * t);
    }
    // The receiver projected on u; the zero vector when u has length 0.
    vec3& project(const vec3& u) { return project(u, *this); }
    vec3& project(const vec3& u, vec3& out) const;
    // The receiver turned by the unit quaternion q.
    vec3& rotate(const quat& q) { return rotate(q, *this); }
    vec3& rotate(const quat& q, vec3& out) const;

    vec3 operator+(const vec3& u) const { return vec3(x + u.x, y + u.y, z + u.z); }
    vec3 operator-(const vec3& u) const { return vec3(x - u.x, y - u.y, z - u.z); }
    vec3 operator-() const { return vec3(-x, -y, -z); }
    vec3 operator*(const vec3& u) const { return vec3(x * u.x, y * u.y, z * u.z); }
    vec3 operator*(double s) const { return vec3(x * s, y * s, z * s); }
    vec3 operator/(const vec3& u) const { return vec3(x / u.x, y / u.y, z / u.z); }
    vec3 operator/(double s) const { return vec3(x / s, y / s, z / s); }
    // Exact comparison, so results that differ by rounding are unequal.
    bool operator==(const vec3&) const = default;

    // "(x, y, z)" with six decimals each.
    std::string toString() const;
};

// color, quat and vec2 have an overload of this name too, so logging code can treat the value
// types alike.
inline std::string toLogText(const vec3& v) { return v.toString(); }

using Vector3 = vec3;

} // namespace mad
