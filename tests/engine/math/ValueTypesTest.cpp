/*
 * Pins down the conventions of the math value types: vectors, quaternions, rectangles and colours.
 * The quaternion tests build on one another: first a turn about a single axis, then the order of a
 * product, then Euler angles and directions, which are checked through turned vectors. Angles go
 * into the engine in degrees, and +z is the forward axis throughout. Results that involve
 * trigonometry or roots are compared within a tolerance, exact ones with plain equality.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/math/Color4F.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

using engine::Quaternion;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

// Leaves room for rounding in double arithmetic; the Euler round trips pass a wider tolerance of
// their own.
constexpr double kEps = 1e-9;

void expectNear(const Vector3& got, const Vector3& want, double eps = kEps) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.z, want.z, eps);
}

// The standard sine and cosine take radians, while the engine's factories take degrees.
double rad(double deg) { return deg * std::numbers::pi / 180; }

} // namespace

TEST(EngineVector, NormalizeInPlaceAndAsCopy) {
    Vector3 v{3, 0, 4};
    Vector3 copy = v.normalized();
    EXPECT_EQ(v, Vector3(3, 0, 4));
    expectNear(copy, {0.6, 0, 0.8});
    v.normalize();
    expectNear(v, {0.6, 0, 0.8});

    // A zero vector has no direction, so normalizing leaves it at zero instead of dividing by its
    // length and giving NaN.
    Vector3 zero;
    zero.normalize();
    EXPECT_EQ(zero, Vector3(0, 0, 0));
    EXPECT_EQ(Vector2(0, 0).normalized(), Vector2(0, 0));
    EXPECT_DOUBLE_EQ(Vector2(3, 4).normalized().length(), 1.0);
}

TEST(EngineVector, ArithmeticLeavesOperandsAlone) {
    Vector3 a{1, 2, 3};
    Vector3 b{4, 5, 6};
    EXPECT_EQ(a + b, Vector3(5, 7, 9));
    EXPECT_EQ(b - a, Vector3(3, 3, 3));
    EXPECT_EQ(-a, Vector3(-1, -2, -3));
    EXPECT_EQ(a * 2, Vector3(2, 4, 6));
    EXPECT_EQ(b / 2, Vector3(2, 2.5, 3));
    EXPECT_EQ(a, Vector3(1, 2, 3));
    EXPECT_EQ(Vector3(1, 0, 0).cross({0, 1, 0}), Vector3(0, 0, 1));
    EXPECT_NE(a, b);
    Vector2 p{1, 2};
    p += {1, 1};
    p *= 3;
    EXPECT_EQ(p, Vector2(6, 9));
}

TEST(EngineQuaternion, DefaultTurnsNothing) {
    Quaternion q;
    EXPECT_EQ(q * Vector3(1, 2, 3), Vector3(1, 2, 3));
    Quaternion t = Quaternion::fromAngleAxis(30, {0, 1, 0});
    EXPECT_EQ(q * t, t);
    // A zero axis names no turn; the result is the identity whatever the angle.
    EXPECT_EQ(Quaternion::fromAngleAxis(45, {0, 0, 0}), Quaternion());
}

// A positive turn about +y adds to the bearing: +z goes toward +x.
TEST(EngineQuaternion, TurnAboutUpFollowsTheBearing) {
    // Covers bearings outside 0 to 360 as well: 400 must act like 40, and -45 must swing +z toward
    // -x.
    for (double b : {0.0, 30.0, 90.0, 180.0, 270.0, -45.0, 400.0}) {
        SCOPED_TRACE(b);
        Vector3 dir = Quaternion::fromAngleAxis(b, {0, 1, 0}) * Vector3(0, 0, 1);
        expectNear(dir, {std::sin(rad(b)), 0, std::cos(rad(b))});
    }
    // The axis needs no unit length.
    expectNear(Quaternion::fromAngleAxis(90, {0, 5, 0}) * Vector3(0, 0, 2), {2, 0, 0});
}

TEST(EngineQuaternion, ProductTurnsRightOperandFirst) {
    // With a as yaw and b as pitch, a * b applies b first. The two orders send +z to different
    // places, so a swapped product cannot pass.
    Quaternion a = Quaternion::fromAngleAxis(90, {0, 1, 0});
    Quaternion b = Quaternion::fromAngleAxis(90, {1, 0, 0});
    Vector3 v{0, 0, 1};
    expectNear((a * b) * v, a * (b * v));
    // Pitch first takes +z down to -y; yaw then leaves it there.
    expectNear((a * b) * v, {0, -1, 0});
    // Here yaw comes first and takes +z to +x, which lies on the pitch axis and so stays put.
    expectNear((b * a) * v, {1, 0, 0});
}

TEST(EngineQuaternion, EulerAnglesApplyYawThenPitchThenRoll) {
    // Arguments are pitch, yaw and roll about x, y and z. Forward comes out near (0.75, -0.5,
    // 0.433): positive pitch lowers it, and yaw splits the remaining cos 30 between x and z.
    Quaternion q = Quaternion::fromEulerAngles(30, 60, 0);
    // Pitch tilts the forward axis, yaw then swings it round.
    expectNear(q * Vector3(0, 0, 1),
               {std::sin(rad(60)) * std::cos(rad(30)), -std::sin(rad(30)), std::cos(rad(60)) * std::cos(rad(30))});
    Quaternion roll = Quaternion::fromEulerAngles(0, 0, 90);
    expectNear(roll * Vector3(1, 0, 0), {0, 1, 0});
    Quaternion all = Quaternion::fromEulerAngles(10, 20, 30);
    // Read from the right: in fixed axes roll turns the vector first, then pitch, then yaw.
    Quaternion product = Quaternion::fromAngleAxis(20, {0, 1, 0}) * Quaternion::fromAngleAxis(10, {1, 0, 0}) *
                         Quaternion::fromAngleAxis(30, {0, 0, 1});
    // Comparing components is stricter than comparing turned vectors, because q and -q make the
    // same turn but would fail here.
    EXPECT_NEAR(all.x, product.x, kEps);
    EXPECT_NEAR(all.y, product.y, kEps);
    EXPECT_NEAR(all.z, product.z, kEps);
    EXPECT_NEAR(all.w, product.w, kEps);
}

TEST(EngineQuaternion, EulerAnglesRoundTrip) {
    // Pitch stays short of 90 either way and the other two angles within 180, so that each turn
    // has one set of angles to come back to.
    const Vector3 cases[] = {
        {0, 0, 0},    {30, 0, 0},    {-15, 20, 0},    {0, 179, 0},     {0, -120, 0},
        {45, 90, 30}, {-89, 10, -5}, {89, -170, 170}, {12.5, 33, -77},
    };
    for (const Vector3& e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << ", " << e.y << ", " << e.z);
        expectNear(Quaternion::fromEulerAngles(e).toEulerAngles(), e, 1e-7);
    }
    // Straight down: yaw and roll share an axis, and the turn itself still comes back.
    Quaternion down = Quaternion::fromEulerAngles(90, 30, 20);
    // The angles may differ from 90, 30, 20 here, so the test compares what the two turns do to
    // the three base axes, which is enough to fix a rotation.
    Quaternion again = Quaternion::fromEulerAngles(down.toEulerAngles());
    for (const Vector3& v : {Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) {
        expectNear(again * v, down * v, 1e-6);
    }
}

TEST(EngineQuaternion, DirectionFormTakesForwardToTheDirection) {
    // Includes straight up, straight down and straight back, where the turn from +z is not settled
    // by the direction alone, and lengths other than 1.
    const Vector3 cases[] = {{1, 0, 0}, {0, 0, -1}, {-3, 0, 4}, {1, 2, 3}, {0, 1, 0}, {0, -2, 0}, {0, 0, 1}};
    for (const Vector3& d : cases) {
        SCOPED_TRACE(testing::Message() << d.x << ", " << d.y << ", " << d.z);
        Quaternion q = Quaternion::fromDirection(d.x, d.y, d.z);
        EXPECT_NEAR(q.length(), 1.0, kEps);
        expectNear(q * Vector3(0, 0, 1), d.normalized());
    }
    // No roll: the right-hand axis stays level for any direction off the vertical.
    Quaternion q = Quaternion::fromDirection(1, 2, 3);
    EXPECT_NEAR((q * Vector3(1, 0, 0)).y, 0, kEps);
    // Without a direction to face, the result is the identity.
    EXPECT_EQ(Quaternion::fromDirection(0, 0, 0), Quaternion());
}

TEST(EngineRect, BorderCountsAsInside) {
    Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.containsPoint({0, 0}));
    EXPECT_TRUE(r.containsPoint({10, 5}));
    EXPECT_FALSE(r.containsPoint({10.001, 2}));
    EXPECT_FALSE(r.containsPoint({5, -0.1}));
    // The rectangles share only the corner 10,5, and that counts as meeting.
    EXPECT_TRUE(r.intersectsRect({10, 5, 3, 3}));
    EXPECT_TRUE(r.intersectsRect({2, 1, 1, 1}));
    EXPECT_FALSE(r.intersectsRect({10.5, 0, 3, 3}));
    // This one spans y from -4 to -0.5 and stops short of the edge at 0.
    EXPECT_FALSE(r.intersectsRect({0, -4, 3, 3.5}));
}

TEST(EngineColor, DefaultIsOpaqueWhite) {
    EXPECT_EQ(engine::Color4F(), engine::Color4F(1, 1, 1, 1));
    EXPECT_NE(engine::Color4F(1, 0, 0, 1), engine::Color4F(1, 0, 0, 0));
}
