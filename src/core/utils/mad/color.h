/*
 * Holds four double channels and the arithmetic on them, channel by channel, with alpha treated
 * like the other three. The forms without `out` pass the receiver as `out` to the const forms, so
 * the two cannot drift apart. Nothing is clamped: adding two colours of alpha 1 gives alpha 2.
 */
#pragma once
#include <string>
#include <tuple>
#include <type_traits>

namespace mad {

// An RGBA colour of the stand-by value library; missing channels are 0, alpha included.
struct color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 0;

    constexpr color() = default;
    // Explicit, so a bare number does not turn into a colour unnoticed; color(1) is (1, 0, 0, 0).
    constexpr explicit color(double r_, double g_ = 0, double b_ = 0, double a_ = 0) : r(r_), g(g_), b(b_), a(a_) {}

    template <class T>
    static constexpr bool iscolor(const T&) {
        return std::is_same_v<T, color>;
    }

    color clone() const { return *this; }
    color copy() const { return *this; }
    std::tuple<double, double, double, double> unpack() const { return {r, g, b, a}; }
    color& set(double r_, double g_ = 0, double b_ = 0, double a_ = 0) { return *this = color(r_, g_, b_, a_); }
    color& set(const color& c) { return *this = c; }

    color& add(const color& u) { return add(u, *this); }
    // The new colour is complete before it is assigned, so `out` may be the receiver or `u`. The
    // other `out` forms rely on the same order.
    color& add(const color& u, color& out) const { return out = color(r + u.r, g + u.g, b + u.b, a + u.a); }
    color& sub(const color& u) { return sub(u, *this); }
    color& sub(const color& u, color& out) const { return out = color(r - u.r, g - u.g, b - u.b, a - u.a); }
    color& mul(const color& u) { return mul(u, *this); }
    color& mul(const color& u, color& out) const { return out = color(r * u.r, g * u.g, b * u.b, a * u.a); }
    color& div(const color& u) { return div(u, *this); }
    // Divides each channel by its counterpart, so a channel missing from `u` is a zero divisor,
    // alpha included.
    color& div(const color& u, color& out) const { return out = color(r / u.r, g / u.g, b / u.b, a / u.a); }
    color& scale(double s) { return scale(s, *this); }
    color& scale(double s, color& out) const { return out = color(r * s, g * s, b * s, a * s); }
    color& lerp(const color& u, double t) { return lerp(u, t, *this); }
    color& lerp(const color& u, double t, color& out) const {
        // From 2 to 6 at t = 0.25 gives 2 + 4 * 0.25 = 3. A t outside 0 to 1 runs past the ends.
        return out = color(r + (u.r - r) * t, g + (u.g - g) * t, b + (u.b - b) * t, a + (u.a - a) * t);
    }

    color operator+(const color& u) const { return color(r + u.r, g + u.g, b + u.b, a + u.a); }
    color operator-(const color& u) const { return color(r - u.r, g - u.g, b - u.b, a - u.a); }
    color operator*(const color& u) const { return color(r * u.r, g * u.g, b * u.b, a * u.a); }
    color operator*(double s) const { return color(r * s, g * s, b * s, a * s); }
    color operator/(const color& u) const { return color(r / u.r, g / u.g, b / u.b, a / u.a); }
    color operator/(double s) const { return color(r / s, g / s, b / s, a / s); }
    // Exact comparison of the channels, with no tolerance for rounding.
    bool operator==(const color&) const = default;

    // "(r, g, b, a)" with six decimals each.
    std::string toString() const;
};

inline std::string toLogText(const color& c) { return c.toString(); }

using Color = color;

} // namespace mad
