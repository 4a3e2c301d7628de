/*
 * Provides the three-component vector of doubles that the shape tests calculate with. Operators
 * return new values and the compound forms assign them back, while length and normalisation are
 * derived from the dot product.
 */
#pragma once
#include <cmath>

namespace engine {

// A point or direction of the scene: y up, the ground plane is x-z.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(double s) const { return {x * s, y * s, z * s}; }
    // Callers rule out zero themselves, as the division does not check for it.
    constexpr Vector3 operator/(double s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(double s) { return *this = *this * s; }
    constexpr Vector3& operator/=(double s) { return *this = *this / s; }
    // Exact comparison without tolerance; a NaN component makes a vector unequal even to itself.
    constexpr bool operator==(const Vector3&) const = default;

    // For unit vectors this is the cosine of the angle between them.
    constexpr double dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
    // The order matters: swapping the operands flips the sign. +z cross +x gives +y, and parallel
    // vectors give zero.
    constexpr Vector3 cross(const Vector3& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    constexpr double lengthSquared() const { return dot(*this); }
    double length() const { return std::sqrt(lengthSquared()); }

    // A zero vector has no direction and stays as it is.
    void normalize() {
        double len = length();
        // Guards the division: (0, 3, 4) becomes (0, 0.6, 0.8).
        if (len > 0) {
            x /= len;
            y /= len;
            z /= len;
        }
    }
    // Leaves the original untouched by normalising a copy.
    Vector3 normalized() const {
        Vector3 v = *this;
        v.normalize();
        return v;
    }
};

} // namespace engine
