/*
 * Exercises the small vector, quaternion and colour types through their operators, in-place
 * methods and geometry. Operators return new values, while methods write to the receiver or to an
 * out argument and return a reference. Exact comparison serves where the arithmetic is exact;
 * results that pass through trigonometry or normalising are mostly compared within a tolerance.
 * Quaternions take and print w first, and a default one is all zeros, so it must be set before it
 * can turn anything.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "core/utils/LogUtil.h"
#include "core/utils/mad/color.h"
#include "core/utils/mad/quat.h"
#include "core/utils/mad/vec2.h"
#include "core/utils/mad/vec3.h"

using mad::color;
using mad::quat;
using mad::vec2;
using mad::vec3;

namespace {

constexpr double kEps = 1e-9;
constexpr double kPi = std::numbers::pi;

void expectNear(const vec3& got, const vec3& want, double eps = kEps) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// Compares component by component, so q and -q count as different although they stand for the same
// rotation. The slerp test depends on that.
void expectNear(const quat& got, const quat& want, double eps = kEps) {
    EXPECT_NEAR(got.w, want.w, eps);
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// A half turn: w = 0 and a unit axis perpendicular to `u`.
void expectHalfTurnAcross(const quat& q, const vec3& u) {
    // Many half turns take `u` to its opposite, so the helper accepts any unit axis across it and
    // does not expect one fixed quaternion. w is the cosine of half the angle, here cos 90
    // degrees.
    EXPECT_NEAR(q.w, 0, kEps);
    vec3 axis(q.x, q.y, q.z);
    EXPECT_NEAR(axis.length(), 1, kEps);
    EXPECT_NEAR(axis.dot(u), 0, kEps);
}

// These concepts turn a missing operator into false, so the refusals can be asserted without
// breaking the build.
template <class A, class B>
concept Multipliable = requires(const A& a, const B& b) {
    a* b;
};
template <class A, class B>
concept Divisible = requires(const A& a, const B& b) {
    a / b;
};
template <class A>
concept Negatable = requires(const A& a) {
    -a;
};

} // namespace

TEST(Mad, MissingComponentsAndAliases) {
    // A missing alpha is 0, not 1, so a colour made from three components is fully transparent.
    EXPECT_EQ(color(1, 0.5, 0.25).a, 0);
    EXPECT_EQ(color(), color(0, 0, 0, 0));
    EXPECT_EQ(vec2(3).y, 0);
    EXPECT_EQ(vec3(1).z, 0);
    // (w, x, y, z) in, fields x, y, z, w.
    quat q(1, 2, 3, 4);
    EXPECT_EQ(q.w, 1);
    EXPECT_EQ(q.x, 2);
    EXPECT_EQ(q.z, 4);
    EXPECT_EQ(q.unpack(), std::make_tuple(1.0, 2.0, 3.0, 4.0));
    // The default is not the identity rotation, which is (1, 0, 0, 0).
    EXPECT_EQ(quat(), quat(0, 0, 0, 0));
    static_assert(std::is_same_v<mad::Vector2, vec2> && std::is_same_v<mad::Vector3, vec3> &&
                  std::is_same_v<mad::Color, color> && std::is_same_v<mad::Quaternion, quat>);
    EXPECT_TRUE(vec3::isvec3(vec3()));
    EXPECT_FALSE(vec3::isvec3(vec2()));
    EXPECT_FALSE(quat::isquat(3.0));
    EXPECT_TRUE(color::iscolor(color()));
}

TEST(Mad, OperatorsMakeNewValuesMethodsChangeTheReceiver) {
    vec3 a(1, 2, 3);
    vec3 b(4, 5, 6);
    EXPECT_EQ(a + b, vec3(5, 7, 9));
    EXPECT_EQ(-a, vec3(-1, -2, -3));
    EXPECT_EQ(a * b, vec3(4, 10, 18));
    EXPECT_EQ(b / vec3(2, 5, 3), vec3(2, 1, 2));
    EXPECT_EQ(a * 2, vec3(2, 4, 6));
    EXPECT_EQ(a, vec3(1, 2, 3));
    EXPECT_EQ(b, vec3(4, 5, 6));

    vec3& r = a.add(b);
    EXPECT_EQ(&r, &a);
    EXPECT_EQ(a, vec3(5, 7, 9));
    vec3 out(9, 9, 9);
    // With an out argument the result and the returned reference are both `out`, and the receiver
    // keeps its value.
    vec3& o = a.sub(b, out);
    EXPECT_EQ(&o, &out);
    EXPECT_EQ(out, vec3(1, 2, 3));
    EXPECT_EQ(a, vec3(5, 7, 9));
    // An out may be an argument: the result is computed before it is written.
    vec3 c(1, 0, 0);
    vec3 d(0, 1, 0);
    c.cross(d, d);
    EXPECT_EQ(d, vec3(0, 0, 1));
    vec3 e(1, 0, 0);
    e.cross(vec3(0, 1, 0), e);
    EXPECT_EQ(e, vec3(0, 0, 1));

    color c1(0.5, 0.5, 0.5, 1);
    // Scaling includes alpha and does not clamp, so an alpha of 1 becomes 2.
    EXPECT_EQ(c1 * 2, color(1, 1, 1, 2));
    EXPECT_EQ(c1.scale(0.5), color(0.25, 0.25, 0.25, 0.5));

    // What the library refuses at run time is refused here when the program is built.
    static_assert(!Multipliable<vec3, std::string>);
    static_assert(!Multipliable<vec2, vec3>);
    static_assert(!Multipliable<quat, vec2>);
    static_assert(Multipliable<quat, vec3> && Multipliable<quat, quat>);
    // A scalar is accepted only on the right of a vector.
    static_assert(!Multipliable<double, vec3>);
    static_assert(!Divisible<quat, double>);
    static_assert(!Negatable<color>);
}

TEST(Mad, LengthsAndNormalising) {
    EXPECT_DOUBLE_EQ(vec2(3, 4).length(), 5);
    EXPECT_DOUBLE_EQ(vec3(2, 3, 6).length(), 7);
    vec3 zero;
    vec3 out(7, 7, 7);
    // A zero vector has no direction, so normalize leaves it as it is, does not write `out`, and
    // returns the receiver. Code that passes an out must not count on it being filled.
    vec3& r = zero.normalize(out);
    EXPECT_EQ(&r, &zero);
    EXPECT_EQ(out, vec3(7, 7, 7));
    EXPECT_EQ(zero, vec3());
    vec2 v(3, 4);
    v.normalise();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    quat q(0, 0, 0, 2);
    q.normalize();
    EXPECT_EQ(q, quat(0, 0, 0, 1));
}

TEST(Mad, VectorProducts) {
    EXPECT_EQ(vec3(1, 0, 0).cross(vec3(0, 1, 0)), vec3(0, 0, 1));
    EXPECT_NEAR(vec2(1, 0).angle(vec2(0, 1)), kPi / 2, kEps);
    EXPECT_NEAR(vec2(1, 0).angle(vec2(2, 0)), 0, kEps);
    EXPECT_NEAR(vec3(1, 0, 0).angle(vec3(-3, 0, 0)), kPi, kEps);
    // The two-dimensional cross gives a vector, not a number: 2*5 - 3*4 = -2, and its negation 2.
    EXPECT_EQ(vec2(2, 3).cross(vec2(4, 5)), vec2(-2, 2));
    EXPECT_DOUBLE_EQ(vec3(1, 2, 3).dot(vec3(4, 5, 6)), 32);
    EXPECT_DOUBLE_EQ(vec2(0, 0).distance(vec2(3, 4)), 5);
    // The dot product is 40 and the target's squared length 100, so the target is scaled by 0.4 to
    // (0, 0, 4). A zero target, tested next, gives zero and not a division by zero.
    expectNear(vec3(2, 3, 4).project(vec3(0, 0, 10)), vec3(0, 0, 4));
    EXPECT_EQ(vec3(2, 3, 4).project(vec3()), vec3());
    EXPECT_EQ(vec3(0, 0, 0).lerp(vec3(10, 20, 30), 0.5), vec3(5, 10, 15));
    // The factor is not clamped: 2 runs past the end point to twice the distance.
    EXPECT_EQ(vec2(0, 0).lerp(vec2(10, 20), 2), vec2(20, 40));
    EXPECT_EQ(color(0, 0, 0, 0).lerp(color(1, 1, 1, 1), 0.25), color(0.25, 0.25, 0.25, 0.25));
}

TEST(Mad, QuaternionTurns) {
    quat half;
    half.fromAngleAxis(kPi, 0, 1, 0);
    expectNear(half * vec3(1, 0, 0), vec3(-1, 0, 0));
    quat quarter;
    quarter.setAngleAxis(kPi / 2, vec3::UNIT_Y);
    // The standard Hamilton turn: +90 degrees about +y takes +z to +x.
    expectNear(quarter * vec3(0, 0, 1), vec3(1, 0, 0));
    vec3 v(0, 0, 1);
    v.rotate(quarter);
    expectNear(v, vec3(1, 0, 0));
    // Products compose: the right one turns first.
    quat aboutX;
    aboutX.setAngleAxis(kPi / 2, 1, 0, 0);
    expectNear((quarter * aboutX) * vec3(0, 1, 0), quarter * (aboutX * vec3(0, 1, 0)));
    quat m = quarter;
    // mul puts the receiver on the left, so `m` becomes quarter * aboutX and aboutX still turns
    // first.
    m.mul(aboutX);
    expectNear(m, quarter * aboutX);
}

TEST(Mad, AngleAxisBack) {
    // No turn means no axis, so a zero vector comes back. Check the angle before using the axis as
    // a unit vector.
    auto [angle, axis] = quat(1, 0, 0, 0).getAngleAxis();
    EXPECT_EQ(angle, 0);
    EXPECT_EQ(axis, vec3(0, 0, 0));
    quat q;
    q.setAngleAxis(1.2, vec3(0, 0.6, 0.8));
    auto [a2, ax2] = q.getAngleAxis();
    EXPECT_NEAR(a2, 1.2, kEps);
    expectNear(ax2, vec3(0, 0.6, 0.8));
    // w outside [-1, 1]: the receiver is normalised first.
    quat big(2, 0, 0, 0);
    // Reading the angle changes `big` itself, from w = 2 to w = 1.
    auto [a3, ax3] = big.getAngleAxis();
    EXPECT_NEAR(a3, 0, kEps);
    EXPECT_EQ(big, quat(1, 0, 0, 0));
}

TEST(Mad, TurnsBetweenDirections) {
    vec3 u = vec3(1, 2, 3);
    u.normalize();
    expectNear(quat::between(u, u), quat(1, 0, 0, 0));
    // Opposite directions have a zero cross product, which gives no axis, so between has to choose
    // a perpendicular one itself.
    expectHalfTurnAcross(quat::between(u, -u), u);
    expectHalfTurnAcross(quat::between(vec3::UNIT_X, vec3::NEGATIVE_UNIT_X), vec3::UNIT_X);
    vec3 v(0, 1, 0);
    quat q = quat::between(vec3::UNIT_X, v);
    expectNear(q * vec3::UNIT_X, v);

    // The unturned direction is -z: pointing there gives the identity, and pointing to +z needs a
    // half turn.
    expectNear(quat::fromDirection(0, 0, -1), quat(1, 0, 0, 0));
    expectHalfTurnAcross(quat::fromDirection(0, 0, 1), vec3(0, 0, 1));
    expectNear(quat::fromDirection(vec3(1, 0, 0)) * vec3(0, 0, -1), vec3(1, 0, 0));

    vec3 a(0, 0, 2);
    vec3 b(0, 0, -3);
    quat t;
    // The inputs need not have unit length. Lengths 2 and 3 still count as exactly opposite, and
    // both vectors must come out unchanged.
    t.fromRotationTo(a, b);
    expectHalfTurnAcross(t, vec3(0, 0, 1));
    EXPECT_EQ(a, vec3(0, 0, 2));
    EXPECT_EQ(b, vec3(0, 0, -3));
    quat s;
    s.fromRotationTo(vec3(5, 0, 0), vec3(0, 0, 2));
    expectNear(s * vec3(1, 0, 0), vec3(0, 0, 1));
}

TEST(Mad, Slerp) {
    quat from(1, 0, 0, 0);
    quat to;
    to.setAngleAxis(kPi / 2, 0, 1, 0);
    quat out;
    from.slerp(to, 0, out);
    expectNear(out, from);
    from.slerp(to, 1, out);
    expectNear(out, to);
    // Halfway through a 90 degree turn is a 45 degree turn about the same axis.
    from.slerp(to, 0.5, out);
    quat mid;
    mid.setAngleAxis(kPi / 4, 0, 1, 0);
    expectNear(out, mid);
    EXPECT_EQ(from, quat(1, 0, 0, 0));

    // The far side: r is negated in place and the blend ends at the negated r.
    quat far = -to;
    quat result;
    // `far` is the same rotation as `to`, but its dot product with `from` is about -0.707, so its
    // sign is flipped to take the short way round. The caller's own quaternion changes, so pass a
    // copy if the old sign matters.
    from.slerp(far, 1, result);
    expectNear(far, to);
    expectNear(result, to);

    // Nearly equal quaternions are blended linearly, not normalised.
    quat a(1, 0, 0, 0);
    quat b(0.99999, 0.001, 0, 0);
    quat lin;
    a.slerp(b, 0.5, lin);
    // Plain averages: (1 + 0.99999) / 2 = 0.999995 and 0.001 / 2 = 0.0005. The length ends
    // slightly below 1.
    expectNear(lin, quat(0.999995, 0.0005, 0, 0));
}

TEST(Mad, SetCopyAndTextForms) {
    quat q(1, 2, 3, 4);
    quat r;
    r.set(q);
    EXPECT_EQ(r, q);
    r.set(5, 6, 7, 8);
    EXPECT_EQ(r.w, 5);
    EXPECT_EQ(r.x, 6);
    vec3 v(1, 2, 3);
    vec3 c = v.clone();
    // Changing the clone must leave the source alone.
    c.x = 9;
    EXPECT_EQ(v.x, 1);
    EXPECT_EQ(c, vec3(9, 2, 3));
    EXPECT_EQ(vec2(1, 2).toString(), "(1.000000, 2.000000)");
    EXPECT_EQ(vec3(1, 2, 3.5).toString(), "(1.000000, 2.000000, 3.500000)");
    EXPECT_EQ(color(0.5, 0, 0, 1).toString(), "(0.500000, 0.000000, 0.000000, 1.000000)");
    EXPECT_EQ(q.toString(), "(1.000000, 2.000000, 3.000000, 4.000000)");
    // The log formatter accepts these types directly and writes their toString text.
    EXPECT_EQ(logFormat("at", vec3(1, 0, 0)), "at\t(1.000000, 0.000000, 0.000000)");
    // FORWARD is +z, while quat::fromDirection starts from -z, so passing FORWARD to it gives a
    // half turn and not the identity.
    EXPECT_EQ(vec3::UNIT_Z, vec3::FORWARD);
    EXPECT_EQ(vec3::BACK, vec3(0, 0, -1));
}
