#pragma once
#include <cmath>
#include <string>
#include <tuple>
#include <type_traits>

namespace mad {

// A 2D vector of the stand-by value library. Methods with an `out` write their result there
// and answer it; without one they change the receiver and answer it. Operators make new
// values. Missing components are 0.
struct vec2 {
    double x = 0;
    double y = 0;

    constexpr vec2() = default;
    constexpr explicit vec2(double x_, double y_ = 0) : x(x_), y(y_) {}

    template <class T>
    static constexpr bool isvec2(const T&) {
        return std::is_same_v<T, vec2>;
    }

    vec2 clone() const { return *this; }
    vec2 copy() const { return *this; }
    std::tuple<double, double> unpack() const { return {x, y}; }
    vec2& set(double x_, double y_ = 0) {
        x = x_;
        y = y_;
        return *this;
    }
    vec2& set(const vec2& v) { return *this = v; }

    vec2& add(const vec2& u) { return add(u, *this); }
    vec2& add(const vec2& u, vec2& out) const { return out = vec2(x + u.x, y + u.y); }
    vec2& sub(const vec2& u) { return sub(u, *this); }
    vec2& sub(const vec2& u, vec2& out) const { return out = vec2(x - u.x, y - u.y); }
    vec2& mul(const vec2& u) { return mul(u, *this); }
    vec2& mul(const vec2& u, vec2& out) const { return out = vec2(x * u.x, y * u.y); }
    vec2& div(const vec2& u) { return div(u, *this); }
    vec2& div(const vec2& u, vec2& out) const { return out = vec2(x / u.x, y / u.y); }
    vec2& scale(double s) { return scale(s, *this); }
    vec2& scale(double s, vec2& out) const { return out = vec2(x * s, y * s); }

    double length() const { return std::sqrt(x * x + y * y); }
    // A zero vector is answered as it is, and `out` is left alone.
    vec2& normalize() { return normalize(*this); }
    vec2& normalize(vec2& out) {
        double len = length();
        return len == 0 ? *this : scale(1 / len, out);
    }
    vec2& normalise() { return normalize(); }
    vec2& normalise(vec2& out) { return normalize(out); }
    double distance(const vec2& u) const { return vec2(x - u.x, y - u.y).length(); }
    double dot(const vec2& u) const { return x * u.x + y * u.y; }
    // Radians; NaN when either vector has length 0.
    double angle(const vec2& u) const { return std::acos(dot(u) / (length() * u.length())); }
    // The scalar cross product in x and its negation in y.
    vec2& cross(const vec2& u) { return cross(u, *this); }
    vec2& cross(const vec2& u, vec2& out) const {
        double c = x * u.y - y * u.x;
        return out = vec2(c, -c);
    }
    vec2& lerp(const vec2& u, double t) { return lerp(u, t, *this); }
    vec2& lerp(const vec2& u, double t, vec2& out) const { return out = vec2(x + (u.x - x) * t, y + (u.y - y) * t); }

    vec2 operator+(const vec2& u) const { return vec2(x + u.x, y + u.y); }
    vec2 operator-(const vec2& u) const { return vec2(x - u.x, y - u.y); }
    vec2 operator-() const { return vec2(-x, -y); }
    vec2 operator*(const vec2& u) const { return vec2(x * u.x, y * u.y); }
    vec2 operator*(double s) const { return vec2(x * s, y * s); }
    vec2 operator/(const vec2& u) const { return vec2(x / u.x, y / u.y); }
    vec2 operator/(double s) const { return vec2(x / s, y / s); }
    bool operator==(const vec2&) const = default;

    // "(x, y)" with six decimals each.
    std::string toString() const;
};

inline std::string toLogText(const vec2& v) { return v.toString(); }

using Vector2 = vec2;

} // namespace mad
