/*
 * Provides a two-component vector of doubles with value semantics: operators return new vectors,
 * and the compound forms are built on them and assign the result back. Length and normalisation
 * rest on the dot product.
 */
#pragma once
#include <cmath>

namespace engine {

// A flat point or direction: widget and map positions, x to the right.
struct Vector2 {
    double x = 0;
    double y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(double x_, double y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(double s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by it gives infinities or NaN.
    constexpr Vector2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
    constexpr Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
    constexpr Vector2& operator*=(double s) { return *this = *this * s; }
    constexpr Vector2& operator/=(double s) { return *this = *this / s; }
    // Compares exactly, component by component, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2&) const = default;

    constexpr double dot(const Vector2& o) const { return x * o.x + y * o.y; }
    // Enough for comparing distances, and it saves the square root.
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }

    // A zero vector has no direction and stays as it is.
    void normalize() {
        // (3, 4) has length 5 and becomes (0.6, 0.8).
        double len = length();
        if (len > 0) {
            x /= len;
            y /= len;
        }
    }
    // Works on a copy, so the original keeps its length; a zero vector comes back as zero.
    Vector2 normalized() const {
        Vector2 v = *this;
        v.normalize();
        return v;
    }
};

} // namespace engine
