#pragma once
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/utils/StringUtil.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

// Shared 3D vectors, never changed by anyone.
namespace Vector3Const {
inline constexpr engine::Vector3 ZERO{0, 0, 0};
inline constexpr engine::Vector3 LEFT{-1, 0, 0};
inline constexpr engine::Vector3 RIGHT{1, 0, 0};
inline constexpr engine::Vector3 UP{0, 1, 0};
inline constexpr engine::Vector3 DOWN{0, -1, 0};
inline constexpr engine::Vector3 FORWARD{0, 0, 1};
inline constexpr engine::Vector3 BACK{0, 0, -1};
inline constexpr engine::Vector3 ONE{1, 1, 1};
inline constexpr engine::Vector3 UNIT_X{1, 0, 0};
inline constexpr engine::Vector3 UNIT_Y{0, 1, 0};
inline constexpr engine::Vector3 UNIT_Z{0, 0, 1};
inline constexpr engine::Vector3 NEGATIVE_UNIT_X{-1, 0, 0};
inline constexpr engine::Vector3 NEGATIVE_UNIT_Y{0, -1, 0};
inline constexpr engine::Vector3 NEGATIVE_UNIT_Z{0, 0, -1};
inline constexpr engine::Vector3 UNIT_SCALE{1, 1, 1};
} // namespace Vector3Const

// Geometry, rounding and number texts. Scene positions have y up; a bearing is in degrees in
// the ground plane, 0 along +z and 90 along +x. Flat points measure it with y in place of z.
// The functions that only read components take any record with numeric x and y (and z).
namespace ExtendMath {

template <class P>
concept FlatPoint = requires(const P& p) {
    { p.x } -> std::convertible_to<double>;
    { p.y } -> std::convertible_to<double>;
};
template <class P>
concept ScenePoint = FlatPoint<P> && requires(const P& p) {
    { p.z } -> std::convertible_to<double>;
};
template <class T>
concept HasScenePosition = requires(const T& obj) {
    { obj.getPosition() } -> ScenePoint;
};

// Exclusive or of two bits, indexed [bit of a][bit of b].
inline constexpr std::array<std::array<int, 2>, 2> XOR_l{{{0, 1}, {1, 0}}};

// Bitwise exclusive or of non-negative whole numbers, over as many bits as they need.
int64_t xor_(int64_t a, int64_t b);
// Present, not NaN and above 0.
bool notZeroId(std::optional<double> value);
// The angle in [0, 360]; 360 stays 360. A finite angle is required.
double clamp_degree_in_360(double degrees);
// n - floor(n), in [0, 1) also for negative n.
double get_decimal(double n);
bool fequal(double a, double b, double tolerance = 0.001);
bool isnan(double x);
// floor(value * 10^digits + 0.5) / 10^digits: halves go up; digits may be negative.
double round(double value, int digits = 0);
// keep 0 (or absent, or negative): the whole part toward zero plus 1 from a fraction of 0.5 up
// (a negative number just loses its fraction). keep > 0: written with keep decimals by the
// fixed-point conversion and read back.
double getRounding(double number, std::optional<int> keep = std::nullopt);

// Each "{N}" (decimal digits) becomes the N-th value counting from 1; "{0}" is never filled,
// nor is a placeholder whose value is absent or a list.
std::string formatArgs(std::string_view text, std::span<const ExtendString::SubstituteArg> values);
template <class... Args>
std::string format(std::string_view text, const Args&... values) {
    if constexpr (sizeof...(Args) == 0) {
        return std::string(text);
    } else {
        const ExtendString::SubstituteArg list[] = {ExtendString::SubstituteArg(values)...};
        return formatArgs(text, list);
    }
}
// Each "{key}" (ASCII letters and digits) becomes the map's entry under that key.
std::string format_t(std::string_view text, const std::map<std::string, ExtendString::TextValue>& values);

// "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" from the process-wide random generator.
std::string gen_uuid();

struct TimeDesc {
    double hours = 0;
    double minutes = 0;
    double seconds = 0; // keeps any fraction
    bool operator==(const TimeDesc&) const = default;
};
TimeDesc getTimedesc(double seconds);
// "hh:mm:ss", or "mm:ss" with the hours dropped; fractions of a second are dropped.
std::string turnSecondToString(double seconds, bool minutesAndSecondsOnly = false);
template <class T>
    requires(!std::same_as<T, bool>)
std::string turnSecondToString(double, T)
= delete;
// Every byte but ASCII letters, digits, ".", "-" and the space as "%XX"; then spaces as "+".
std::string urlEncode(std::string_view text);
// The numeral of a whole number from 0 to 20; nothing for anything else.
std::optional<std::string> toChineseNumber(double n);
std::optional<std::string> toChineseNumber(std::string_view numericText);
// The numeral text of a whole number from 0 to 100,000.
std::string numToCNString(double n);
std::string numToCNString(std::string_view numericText);

// The bearing of the difference (dx, dy) by the flat rule; nothing for (0, 0).
std::optional<double> bearingOf(double dx, double dy);
// The angle of (dx, dy) from +x toward +y, in [0, 360); nothing for (0, 0).
std::optional<double> angleFromX(double dx, double dy);

// The bearing of p2 - p1, with the y difference negated first when `flip` is set.
template <FlatPoint P1, FlatPoint P2>
std::optional<double> get_angle_from_2point(const P1& p1, const P2& p2, bool flip = false) {
    double dy = double(p2.y) - double(p1.y);
    return bearingOf(double(p2.x) - double(p1.x), flip ? -dy : dy);
}
engine::Vector3 get_vector_from_angle(double bearing);
// asin of the direction's x, in degrees: front and back are not told apart.
double get_angle_from_vector(const engine::Vector3& dir);
// The unit ground-plane vector from p1 toward p2; the zero vector when they coincide there.
engine::Vector3 get_vector_from_2point(const engine::Vector3& p1, const engine::Vector3& p2);
// The bearing of d2 minus that of d1, not wrapped; nothing when either has no ground part.
std::optional<double> get_angle_by_two_vector(const engine::Vector3& d1, const engine::Vector3& d2);
// The unsigned angle in [0, 180]; with `groundOnly` the dot product takes x and z alone,
// the lengths stay 3D. 0 when either vector is zero.
double get_angle_by_two_vector3(const engine::Vector3& d1, const engine::Vector3& d2, bool groundOnly = false);
template <FlatPoint P1, FlatPoint P2>
std::optional<double> get_angle_from_2point_forX(const P1& p1, const P2& p2) {
    return angleFromX(double(p2.x) - double(p1.x), double(p2.y) - double(p1.y));
}
// The from-+x angle of d1's ground part minus that of d2; nothing when either has none.
std::optional<double> get_angle_by_two_vector_forX(const engine::Vector3& d1, const engine::Vector3& d2);

template <ScenePoint P1, ScenePoint P2>
double get_distance_by_two_point(const P1& p1, const P2& p2) {
    return std::hypot(double(p1.x) - double(p2.x), double(p1.z) - double(p2.z));
}
template <ScenePoint P1, ScenePoint P2>
double get_distance_by_two_point_3d(const P1& p1, const P2& p2) {
    return std::hypot(double(p1.x) - double(p2.x), double(p1.y) - double(p2.y), double(p1.z) - double(p2.z));
}
template <FlatPoint P1, FlatPoint P2>
double get_distance_by_two_point_2d(const P1& p1, const P2& p2) {
    return std::hypot(double(p1.x) - double(p2.x), double(p1.y) - double(p2.y));
}
// Ground-plane distance of two scene objects' current positions.
template <HasScenePosition A, HasScenePosition B>
double get_distance_by_two_obj(const A& a, const B& b) {
    return get_distance_by_two_point(a.getPosition(), b.getPosition());
}
template <ScenePoint V>
double length(const V& v) {
    return std::hypot(double(v.x), double(v.y), double(v.z));
}
template <FlatPoint V>
double length_2d(const V& v) {
    return std::hypot(double(v.x), double(v.y));
}
// Strictly farther apart than the distance.
template <FlatPoint P1, FlatPoint P2>
bool check_dist(const P1& p1, const P2& p2, double distance) {
    double dx = double(p1.x) - double(p2.x);
    double dy = double(p1.y) - double(p2.y);
    return dx * dx + dy * dy > distance * distance;
}
template <ScenePoint P1, ScenePoint P2>
bool pointEqualPoint(const P1& p1, const P2& p2) {
    return p1.x == p2.x && p1.y == p2.y && p1.z == p2.z;
}

// a + (b - a) * t; t is not limited to [0, 1].
engine::Vector3 lerp_point(const engine::Vector3& a, const engine::Vector3& b, double t);
// The movers answer p itself when there is no direction to move along.
engine::Vector3 point_add_distance_by_dir(const engine::Vector3& p, const engine::Vector3& dir, double distance);
engine::Vector2 point_add_distance_by_dir_2d(const engine::Vector2& p, const engine::Vector2& dir, double distance);
engine::Vector3 point_add_distance_by_target_point(const engine::Vector3& p, const engine::Vector3& target,
                                                   double distance);
engine::Vector2 point_add_distance_by_target_point_2d(const engine::Vector2& p, const engine::Vector2& target,
                                                      double distance);

// The direction the orientation faces: it applied to +z.
engine::Vector3 quaternion_to_vector3(const engine::Quaternion& q);
// v turned by the angle about +y: a positive angle takes +z toward +x.
engine::Vector3 vector3_rotateByAngle(const engine::Vector3& v, double degrees);
engine::Vector3 eulerAngle_to_direction(const engine::Vector3& eulerDegrees);
// The turn that faces the ground part of the direction. The direction is normalised in place;
// the zero vector gives the turn that changes nothing.
engine::Quaternion direction_to_quaternion(engine::Vector3& dir);

// Whether the segment p1-p2 meets the rectangle (its border included).
bool is_segment_rect_intersect(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Rect& rect);
// The side test alone: the line through p1 and p2 crosses the rectangle, and the segment does
// not lie wholly to one side of it.
bool _is_segment_rect_intersect(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Rect& rect);

} // namespace ExtendMath
