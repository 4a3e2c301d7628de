/*
 * Converts between angles, directions, points, times, numbers and their texts with free functions
 * that keep no state of their own between calls; gen_uuid draws from the application's shared
 * random generator. The ground-plane angle functions rest on bearingOf and angleFromX, which take
 * z as their second component and answer nothing for a zero difference, so callers must handle the
 * empty result. Movers toward a target reduce to movers along a direction, and overloads that take
 * numeric text parse it and hand over to the numeric ones. Angles are in degrees at the interface
 * and in radians only around the trigonometric calls.
 */
#include "core/utils/MathUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <numbers>
#include <random>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/utils/NumberText.h"
#include "engine/text/CharClass.h"

namespace ExtendMath {
namespace {

// Multiply by it to get degrees, divide by it to get radians.
constexpr double kDegPerRad = 180.0 / std::numbers::pi;

// Lua's modulo: the sign of the divisor.
double floorMod(double a, double m) { return a - std::floor(a / m) * m; }

// The angles of the ground parts of normalised copies; nothing when either has none.
std::optional<std::pair<double, double>> groundAngles(const engine::Vector3& d1, const engine::Vector3& d2,
                                                      std::optional<double> (*angle)(double, double)) {
    engine::Vector3 n1 = d1.normalized();
    engine::Vector3 n2 = d2.normalized();
    auto a1 = angle(n1.x, n1.z);
    auto a2 = angle(n2.x, n2.z);
    // A vector straight up or down has x and z both 0, so it has no ground angle even though its
    // length is not 0.
    if (!a1 || !a2) {
        return std::nullopt;
    }
    return std::pair(*a1, *a2);
}

// The index equals the value, and entry 10 also serves as the tens sign in toChineseNumber.
const char* const kNumerals[] = {"零", "一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

} // namespace

// Takes the lowest bit of both operands in each round and adds its exclusive or at the current
// weight. For 5 and 3 the rounds add 0, 2 and 4, giving 6. The loop runs until both are 0, so the
// shorter operand counts as padded with zero bits. Negative operands are excluded because their
// remainder by 2 can be -1, which is no table index.
int64_t xor_(int64_t a, int64_t b) {
    GAME_ASSERT(a >= 0 && b >= 0, "xor takes non-negative whole numbers");
    // Unsigned, as the weight doubles once past the top bit of the operands.
    uint64_t result = 0;
    uint64_t weight = 1;
    while (a > 0 || b > 0) {
        result += weight * uint64_t(XOR_l[size_t(a % 2)][size_t(b % 2)]);
        a /= 2;
        b /= 2;
        weight *= 2;
    }
    return int64_t(result);
}

bool notZeroId(std::optional<double> value) { return value && !std::isnan(*value) && *value > 0; }

// Reduces by whole turns and lifts negative remainders: -90 gives 270, 450 gives 90, 720 gives 360
// and -360 gives 0.
double clamp_degree_in_360(double degrees) {
    if (!std::isfinite(degrees)) {
        error("clamp_degree_in_360: the angle " + numberToText(degrees) + " is not finite");
    }
    // fmod keeps the sign of the dividend, hence the correction for negative remainders below.
    double r = std::fmod(degrees, 360.0);
    if (r < 0) {
        r += 360;
    }
    if (r == 0) {
        // A whole turn forward stays 360; backward, or none, is 0 (never -0).
        return degrees > 0 ? 360 : 0;
    }
    return r;
}

double get_decimal(double n) { return n - std::floor(n); }

// The comparison is strict, so a tolerance of 0 makes even equal numbers differ. NaN, and two
// equal infinities, whose difference is NaN, also compare as not equal.
bool fequal(double a, double b, double tolerance) { return std::abs(a - b) < tolerance; }

// NaN is the only value that differs from itself.
bool isnan(double x) { return x != x; }

// With digits -2 the scale is 0.01, so 1234 becomes 12.34, then 12, then 1200. Halves go up for
// negative numbers too: -2.5 gives -2.
double round(double value, int digits) {
    double scale = std::pow(10.0, digits);
    return std::floor(value * scale + 0.5) / scale;
}

// Differs from round below zero: -2.7 gives -2 here and -3 there, since the fraction left by trunc
// is negative and never reaches 0.5.
double getRounding(double number, std::optional<int> keep) {
    int k = keep.value_or(0);
    if (k <= 0) {
        double whole = std::trunc(number);
        return number - whole >= 0.5 ? whole + 1 : whole;
    }
    // A double has at most 309 digits before the point, so the buffer leaves ample room for the
    // decimals; a very large keep ends in the assertion.
    char buf[512];
    // The conversion rounds the exact binary value, so 1.005 with two decimals gives 1, as the
    // stored number lies just below 1.005.
    auto res = std::to_chars(buf, buf + sizeof buf, number, std::chars_format::fixed, k);
    GAME_ASSERT(res.ec == std::errc(), "getRounding: no room for " + numberToText(number));
    double back = 0;
    std::from_chars(buf, res.ptr, back);
    return back;
}

std::string formatArgs(std::string_view text, std::span<const ExtendString::SubstituteArg> values) {
    return ExtendString::detail::replaceBraced(text, engine::text::isAsciiDigit,
                                               [&](std::string_view key, std::string& out) {
                                                   size_t n = 0;
                                                   // Leading zeros are accepted, so "{01}" names the
                                                   // first value. An empty key or a number too large
                                                   // for size_t sets an error and is declined like an
                                                   // index out of range.
                                                   auto res = std::from_chars(key.data(), key.data() + key.size(), n);
                                                   if (res.ec != std::errc() || n == 0 || n > values.size()) {
                                                       return false;
                                                   }
                                                   const ExtendString::SubstituteArg& v = values[n - 1];
                                                   if (v.absent() || v.list()) {
                                                       return false;
                                                   }
                                                   v.appendTo(out);
                                                   return true;
                                               });
}

std::string format_t(std::string_view text, const std::map<std::string, ExtendString::TextValue>& values) {
    auto keyByte = [](char c) { return engine::text::isAsciiDigit(c) || engine::text::isAsciiLetter(c); };
    return ExtendString::detail::replaceBraced(text, keyByte, [&](std::string_view key, std::string& out) {
        // The map's default comparison only looks up std::string keys, so the view is copied.
        auto it = values.find(std::string(key));
        if (it == values.end()) {
            return false;
        }
        ExtendString::SubstituteArg(it->second).appendTo(out);
        return true;
    });
}

// Fills a random (version 4) UUID: the fixed 4 is the version digit, and y becomes 8, 9, a or b,
// which marks the standard variant. Dashes and the 4 pass through the loop untouched.
std::string gen_uuid() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    auto& rng = AppContext::current().random();
    std::uniform_int_distribution<int> anyDigit(0, 15);
    std::uniform_int_distribution<int> variant(8, 11);
    for (char& c : out) {
        if (c == 'x') {
            c = kHex[anyDigit(rng)];
        } else if (c == 'y') {
            c = kHex[variant(rng)];
        }
    }
    return out;
}

// Splits by flooring, so only the hours can be negative: 3725.5 gives 1, 2 and 5.5, while -1 gives
// -1, 59 and 59.
TimeDesc getTimedesc(double seconds) {
    double inHour = floorMod(seconds, 3600);
    return {std::floor(seconds / 3600), std::floor(inHour / 60), floorMod(inHour, 60)};
}

std::string turnSecondToString(double seconds, bool minutesAndSecondsOnly) {
    TimeDesc d = getTimedesc(seconds);
    char buf[64];
    auto m = static_cast<long long>(d.minutes);
    auto s = static_cast<long long>(std::floor(d.seconds));
    // The minutes are those within the hour, so 3725 reads "02:05" here, not "62:05".
    if (minutesAndSecondsOnly) {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    } else {
        std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(d.hours), m, s);
    }
    return buf;
}

std::string urlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    for (char c : text) {
        // Through unsigned char, bytes from 128 up give table indexes 0 to 15 where a signed char
        // could give negative ones.
        auto b = static_cast<unsigned char>(c);
        if (engine::text::isAsciiLetter(c) || engine::text::isAsciiDigit(c) || c == '.' || c == '-') {
            out += c;
        } else if (c == ' ') {
            out += '+';
        } else {
            // A literal plus sign ends up here as "%2B", which keeps it distinct from an encoded
            // space.
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
    }
    return out;
}

std::optional<std::string> toChineseNumber(double n) {
    // Written as a negated range test so that NaN is refused too, before the cast to int.
    if (!(n >= 0 && n <= 20) || n != std::floor(n)) {
        return std::nullopt;
    }
    auto i = static_cast<int>(n);
    if (i <= 10) {
        return kNumerals[i];
    }
    // 11 to 19 are the tens sign followed by the unit, so 14 reads "十四"; only 20 is left after
    // this.
    if (i < 20) {
        return std::string(kNumerals[10]) + kNumerals[i - 10];
    }
    return std::string(kNumerals[2]) + kNumerals[10];
}

std::optional<std::string> toChineseNumber(std::string_view numericText) {
    auto n = textToNumber(numericText);
    return n ? toChineseNumber(*n) : std::nullopt;
}

// Writes digits from the highest place down, each with its unit, and holds zeros back until a
// nonzero digit follows. 10203 gives "一万零二百零三". Input without a numeral yields a message text, not
// an empty result.
std::string numToCNString(double n) {
    if (std::isnan(n)) {
        return "错误的数字";
    }
    // Tested before the whole-number check, so 100000.5 gets the message about size, not the one
    // about a wrong number.
    if (n > 100000) {
        return "不支持10w以上";
    }
    // Negative and fractional numbers have no numeral here.
    if (n < 0 || n != std::floor(n)) {
        return "错误的数字";
    }
    // The only six-digit value that gets this far; kUnits has entries for at most five digits.
    if (n == 100000) {
        return "十万";
    }
    static const char* const kUnits[] = {"", "", "十", "百", "千", "万"};
    std::string digits = numberToText(static_cast<int64_t>(n));
    std::string out;
    size_t pendingZeros = 0;
    for (size_t i = 0; i < digits.size(); ++i) {
        int d = digits[i] - '0';
        // Counts places from the right starting at 1, so the last digit has position 1 and an
        // empty unit.
        size_t position = digits.size() - i;
        // A run of zeros yields one "零", as in 1001, "一千零一". Trailing zeros yield none, as in 100,
        // "一百". The number 0 itself needs the special case, since no later digit would write its
        // zero.
        if (d == 0) {
            ++pendingZeros;
            if (digits.size() == 1) {
                out += kNumerals[0];
            }
            continue;
        }
        if (pendingZeros > 0) {
            out += kNumerals[0];
            pendingZeros = 0;
        }
        // 10 to 19 read "十", "十一", ..., not "一十".
        if (!(digits.size() == 2 && i == 0 && d == 1)) {
            out += kNumerals[d];
        }
        out += kUnits[position];
    }
    return out;
}

std::string numToCNString(std::string_view numericText) {
    auto n = textToNumber(numericText);
    return n ? numToCNString(*n) : "错误的数字";
}

// atan of the quotient only covers -90 to 90, so the signs of dx and dy choose the offset: (1, 1)
// gives 45, (1, -1) gives -45 + 180 = 135, (-1, -1) gives 45 + 180 = 225 and (-1, 1) gives -45 +
// 360 = 315.
std::optional<double> bearingOf(double dx, double dy) {
    if (dx == 0 && dy == 0) {
        return std::nullopt;
    }
    double b = 0;
    // Along the x axis the quotient would divide by zero, so both results are given directly.
    if (dy == 0) {
        b = dx > 0 ? 90 : 270;
    } else {
        double a = std::atan(dx / dy) * kDegPerRad;
        if (dx >= 0 && dy >= 0) {
            b = a;
        } else if (dx >= 0 && dy <= 0) {
            b = a + 180;
        } else if (dx <= 0 && dy <= 0) {
            b = a + 180;
        } else {
            b = a + 360;
        }
    }
    if (b < 0 || b > 360) {
        b = 0;
    }
    // Turns -0 into plain 0.
    return b == 0 ? 0.0 : b;
}

std::optional<double> angleFromX(double dx, double dy) {
    if (dx == 0 && dy == 0) {
        return std::nullopt;
    }
    // atan2 already tells the quadrants apart and answers from -180 to 180; (0, -1) gives -90 and
    // so 270.
    double a = std::atan2(dy, dx) * kDegPerRad;
    if (a < 0) {
        a += 360;
    }
    return a == 0 ? 0.0 : a;
}

// The inverse of bearingOf, with the sine on x and the cosine on z: 0 gives +z and 90 gives +x.
engine::Vector3 get_vector_from_angle(double bearing) {
    double r = bearing / kDegPerRad;
    return {std::sin(r), 0, std::cos(r)};
}

double get_angle_from_vector(const engine::Vector3& dir) {
    // Expects a unit vector; the clamp keeps an x slightly past 1 through rounding from making
    // asin return NaN.
    return std::asin(std::clamp(dir.x, -1.0, 1.0)) * kDegPerRad;
}

engine::Vector3 get_vector_from_2point(const engine::Vector3& p1, const engine::Vector3& p2) {
    auto b = bearingOf(p2.x - p1.x, p2.z - p1.z);
    return b ? get_vector_from_angle(*b) : engine::Vector3();
}

// From bearing 350 to bearing 10 the answer is -340, not 20; a caller that wants the shortest turn
// must wrap it.
std::optional<double> get_angle_by_two_vector(const engine::Vector3& d1, const engine::Vector3& d2) {
    auto angles = groundAngles(d1, d2, bearingOf);
    return angles ? std::optional(angles->second - angles->first) : std::nullopt;
}

double get_angle_by_two_vector3(const engine::Vector3& d1, const engine::Vector3& d2, bool groundOnly) {
    double l1 = d1.length();
    double l2 = d2.length();
    if (l1 == 0 || l2 == 0) {
        return 0;
    }
    // As the lengths stay 3D, equal vectors (1, 1, 0) with groundOnly give a dot product of 1 over
    // 2, hence 60 degrees and not 0.
    double dot = groundOnly ? d1.x * d2.x + d1.z * d2.z : d1.dot(d2);
    return std::acos(std::clamp(dot / (l1 * l2), -1.0, 1.0)) * kDegPerRad;
}

// Subtracts in the opposite order from get_angle_by_two_vector because this angle runs from +x
// toward +z, against the bearing. The two results therefore agree up to a whole turn.
std::optional<double> get_angle_by_two_vector_forX(const engine::Vector3& d1, const engine::Vector3& d2) {
    auto angles = groundAngles(d1, d2, angleFromX);
    return angles ? std::optional(angles->first - angles->second) : std::nullopt;
}

engine::Vector3 lerp_point(const engine::Vector3& a, const engine::Vector3& b, double t) { return a + (b - a) * t; }

// Dividing by the length means dir need not be a unit vector: (0, 0, 4) with distance 2 is scaled
// by 0.5. A negative distance moves backward.
engine::Vector3 point_add_distance_by_dir(const engine::Vector3& p, const engine::Vector3& dir, double distance) {
    double len = dir.length();
    return len == 0 ? p : p + dir * (distance / len);
}

engine::Vector2 point_add_distance_by_dir_2d(const engine::Vector2& p, const engine::Vector2& dir, double distance) {
    double len = dir.length();
    return len == 0 ? p : p + dir * (distance / len);
}

engine::Vector3 point_add_distance_by_target_point(const engine::Vector3& p, const engine::Vector3& target,
                                                   double distance) {
    // The distance is not limited to the gap, so a large one carries the point past the target.
    return point_add_distance_by_dir(p, target - p, distance);
}

engine::Vector2 point_add_distance_by_target_point_2d(const engine::Vector2& p, const engine::Vector2& target,
                                                      double distance) {
    return point_add_distance_by_dir_2d(p, target - p, distance);
}

engine::Vector3 quaternion_to_vector3(const engine::Quaternion& q) { return q * Vector3Const::FORWARD; }

engine::Vector3 vector3_rotateByAngle(const engine::Vector3& v, double degrees) {
    return engine::Quaternion::fromAngleAxis(degrees, Vector3Const::UNIT_Y) * v;
}

engine::Vector3 eulerAngle_to_direction(const engine::Vector3& eulerDegrees) {
    return engine::Quaternion::fromEulerAngles(eulerDegrees) * Vector3Const::FORWARD;
}

// The caller's vector is changed, so pass a copy if its length is still needed.
engine::Quaternion direction_to_quaternion(engine::Vector3& dir) {
    if (dir == Vector3Const::ZERO) {
        return {};
    }
    dir.normalize();
    return engine::Quaternion::fromDirection(dir.x, 0, dir.z);
}

// Goes from cheap tests to the full one: an endpoint inside settles it as a hit, and bounding
// boxes that do not meet settle it as a miss. Only the remaining cases need the side test.
bool is_segment_rect_intersect(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Rect& rect) {
    if (rect.containsPoint(p1) || rect.containsPoint(p2)) {
        return true;
    }
    engine::Rect bounds(std::min(p1.x, p2.x), std::min(p1.y, p2.y), std::abs(p1.x - p2.x), std::abs(p1.y - p2.y));
    if (!bounds.intersectsRect(rect)) {
        return false;
    }
    return _is_segment_rect_intersect(p1, p2, rect);
}

bool _is_segment_rect_intersect(const engine::Vector2& p1, const engine::Vector2& p2, const engine::Rect& rect) {
    // Coefficients of the line a * x + b * y + c = 0 through both points; the sign of side tells
    // on which side of it a corner lies.
    double a = p1.y - p2.y;
    double b = p2.x - p1.x;
    double c = p1.x * p2.y - p2.x * p1.y;
    auto side = [&](double x, double y) { return a * x + b * y + c; };
    // Zero counts as either sign, so a line that just touches a corner crosses. If p1 equals p2
    // every side is 0, and the edge tests below decide alone.
    auto opposite = [](double u, double v) { return (u >= 0 && v <= 0) || (u <= 0 && v >= 0); };
    double left = rect.getMinX();
    double right = rect.getMaxX();
    double bottom = rect.getMinY();
    double top = rect.getMaxY();
    // A line meets the rectangle exactly when it separates the ends of at least one diagonal.
    bool crosses = opposite(side(left, top), side(right, bottom)) || opposite(side(left, bottom), side(right, top));
    if (!crosses) {
        return false;
    }
    // The line may cross where the segment does not reach. Strict comparisons keep a segment that
    // ends on the border as a hit.
    if ((p1.x < left && p2.x < left) || (p1.x > right && p2.x > right) || (p1.y > top && p2.y > top) ||
        (p1.y < bottom && p2.y < bottom)) {
        return false;
    }
    return true;
}

} // namespace ExtendMath
