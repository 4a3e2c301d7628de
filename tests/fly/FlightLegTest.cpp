/*
 * Checks FlightLeg, which moves a projectile along a straight, thrown, spiral or arc path, against
 * values worked out by hand. A leg comes from one of the factory functions and is then stepped:
 * the caller keeps the position, hands it to advance with a step from stepTime, and passes the
 * answer back in on the next step, while the leg counts the time and says when it has arrived.
 * Most tests first compare what the leg fixed at creation, such as time, radius or peak, and then
 * the positions flown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/common/FlightLeg.h"
#include "game/common/NodeMoveHelper.h"

using engine::Vector3;

namespace {

// Tight, for values that come from one formula. Positions added up over many steps are compared at
// 1e-6 instead, as each step adds its own rounding.
constexpr double kEps = 1e-9;

// Flies a leg to its end in steps of dt from its start, and answers every position.
std::vector<Vector3> fly(FlightLeg& leg, double dt) {
    std::vector<Vector3> track;
    Vector3 at = leg.startPos();
    while (!leg.arrived()) {
        // The answer is fed back in as the next position. stepTime cuts the last step to the time
        // left, so a dt that does not divide the flight time still ends exactly on the end point.
        at = leg.advance(at, leg.stepTime(dt));
        track.push_back(at);
    }
    return track;
}

// Leaves y out: an arc is a circle only in the x-z plane, and its height is checked separately.
double flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

} // namespace

TEST(FlightLeg, StraightLegsLastDistanceOverSpeedHeldToTwoSeconds) {
    // speedAfter is the speed once the cap has been applied. 12000 at 5000 would take 2.4 s; held
    // to 2 s, the leg must fly at 12000 / 2 = 6000 to get there. With no distance the time is 0
    // and the given speed stays, rather than coming from 0 / 0.
    struct Case {
        const char* name;
        double distance;
        double speed;
        double time;
        double speedAfter;
    } cases[] = {
        {"bullet over 500", 500, NodeMoveHelper::Speed::Bullet, 0.1, 5000},
        {"bullet over 12000", 12000, NodeMoveHelper::Speed::Bullet, 2, 6000},
        {"bomb over 1200", 1200, NodeMoveHelper::Speed::Bomb, 1, 1200},
        {"nothing to fly", 0, NodeMoveHelper::Speed::Bullet, 0, 5000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FlightLeg leg = FlightLeg::straight({0, 0, 0}, {c.distance, 0, 0}, c.speed);
        EXPECT_NEAR(leg.moveTime(), c.time, kEps);
        EXPECT_NEAR(leg.speed(), c.speedAfter, kEps);
    }
}

TEST(FlightLeg, ThrownSpiralAndArcLegsAreHeldToTwoSecondsOnlyUnderACappingPolicy) {
    const Vector3 from{0, 0, 0};
    const Vector3 to{12000, 0, 0};
    const double bullet = NodeMoveHelper::Speed::Bullet;
    const FlightLeg::CastShape cast{500, 1000, 50};
    const FlightLeg::ScrewShape screw{100, 0, 30};
    const FlightLeg::ArcShape arc{100, false};
    for (bool cap : {false, true}) {
        SCOPED_TRACE(cap ? "capped" : "uncapped");
        const FlightLeg::Policy policy{cap};
        // 12000 / 5000 = 2.4 s is what the flight takes by itself, so the 2 s limit shows only
        // when the policy asks for it. The straight leg above is held to it without a policy.
        const double want = cap ? 2 : 2.4;
        EXPECT_NEAR(FlightLeg::cast(from, to, bullet, cast, policy).moveTime(), want, kEps);
        EXPECT_NEAR(FlightLeg::screw(from, to, bullet, screw, policy).moveTime(), want, kEps);
        EXPECT_NEAR(FlightLeg::arc(from, to, bullet, arc, policy).moveTime(), want, kEps);
    }
}

TEST(FlightLeg, ATimedStraightLegCoversTheDistanceInItsTimeWithoutOvershooting) {
    // The last argument is a flight time and wins over the speed: 500 units in 1 s give 500 per
    // second, not the bullet's 5000.
    FlightLeg leg = FlightLeg::straight({0, 0, 0}, {500, 0, 0}, NodeMoveHelper::Speed::Bullet, 1.0);
    EXPECT_NEAR(leg.moveTime(), 1, kEps);
    EXPECT_NEAR(leg.speed(), 500, kEps);
    std::vector<Vector3> track = fly(leg, 1.0 / 45);
    for (const Vector3& p : track) {
        EXPECT_LE(p.x, 500 + 1e-6);
    }
    EXPECT_NEAR(track.back().x, 500, 1e-6);
}

TEST(FlightLeg, AThrowPeaksByTheSquareOfItsClampedDistance) {
    struct Case {
        double distance;
        double maxDis;
        // The peak is 500 * (distance / maxDis)^2, with the ratio held between one cell and 1. 500
        // / 1000 gives 0.25 * 500 = 125, 2000 / 1000 counts as 1 and gives 500, and 20 counts as
        // 50, so 0.05^2 * 500 = 1.25.
        double peak;
    } cases[] = {
        {500, 1000, 125},
        {1000, 1000, 500},
        {2000, 1000, 500},
        // shorter than one grid cell (50): as for one cell
        {20, 1000, 500 * 0.05 * 0.05},
        // no reference distance: flat
        {500, 0, 0},
        {500, -10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.distance) + " / " + std::to_string(c.maxDis));
        // Starting at 10 rather than 0 tells the peak, a height above the start, from castTopY, a
        // height in the world.
        const Vector3 from{0, 10, 0};
        FlightLeg leg =
            FlightLeg::cast(from, {0, 10, c.distance}, NodeMoveHelper::Speed::MagicBall, {500, c.maxDis, 50});
        EXPECT_NEAR(leg.castPeak(), c.peak, kEps);
        EXPECT_NEAR(leg.castTopY(), 10 + c.peak, kEps);
        // Half way it stands at the apex; the ground track is straight and even.
        Vector3 mid = leg.advance(from, leg.moveTime() / 2);
        EXPECT_NEAR(mid.y, 10 + c.peak, 1e-9);
        EXPECT_NEAR(mid.z, c.distance / 2, 1e-9);
        Vector3 end = leg.advance(mid, leg.moveTime() / 2);
        EXPECT_NEAR(end.y, 10, 1e-9);
        EXPECT_NEAR(end.z, c.distance, 1e-9);
        EXPECT_TRUE(leg.arrived());
    }
}

TEST(FlightLeg, AThrowFallsToAnEndBelowItsStart) {
    FlightLeg leg = FlightLeg::cast({0, 100, 0}, {1000, 0, 0}, 1000, {200, 1000, 50});
    std::vector<Vector3> track = fly(leg, 0.01);
    double top = 0;
    for (const Vector3& p : track) {
        top = std::max(top, p.y);
    }
    // The curve rises 200 above the start at 100, then falls 300 to the end. The tolerance is wide
    // because the track is sampled every 0.01 s and may step over the exact apex.
    EXPECT_NEAR(top, 300, 0.01);
    EXPECT_NEAR(track.back().y, 0, 1e-6);
    EXPECT_NEAR(track.back().x, 1000, 1e-6);
}

TEST(FlightLeg, AnArcLiesOnItsCircleAndSweepsTowardItsSide) {
    // Half the chord is 200, so no circle of radius 100 can pass through both ends. The leg then
    // takes 200 * sqrt(2), which puts the centre 200 from the midpoint and makes a quarter turn. A
    // radius of 400 fits and is kept: the sweep is 2 * asin(200 / 400) = 60 degrees. The side
    // changes only the sign.
    struct Case {
        double radius;
        bool isRight;
        double r;
        double centreFromMid;
        double sweep;
    } cases[] = {
        {100, false, 200 * std::sqrt(2.0), 200, 90},
        {100, true, 200 * std::sqrt(2.0), 200, -90},
        {400, false, 400, std::sqrt(400.0 * 400 - 200 * 200), 60},
        {400, true, 400, std::sqrt(400.0 * 400 - 200 * 200), -60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.radius) + (c.isRight ? " right" : " left"));
        // A chord of 400 along +x, rising by 40.
        const Vector3 from{0, 0, 0};
        const Vector3 to{400, 40, 0};
        FlightLeg leg = FlightLeg::arc(from, to, 1000, {c.radius, c.isRight});
        EXPECT_NEAR(leg.arcRadius(), c.r, 1e-9);
        const Vector3 centre = leg.arcCenter();
        EXPECT_NEAR(flat(centre, {200, 0, 0}), c.centreFromMid, 1e-9);
        // Turning +90 from +x goes to -z: the left arc's centre lies there.
        EXPECT_EQ(centre.z < 0, !c.isRight);
        EXPECT_NEAR(leg.arcSweep(), c.sweep, 1e-9);
        // The time comes from the straight distance between the ends, height included, not from
        // the longer way round the arc: sqrt(400^2 + 40^2) / 1000 is about 0.402 s.
        EXPECT_NEAR(leg.moveTime(), to.length() / 1000, kEps);
        std::vector<Vector3> track = fly(leg, 1.0 / 45);
        for (size_t i = 0; i < track.size(); ++i) {
            EXPECT_NEAR(flat(track[i], centre), c.r, 1e-6);
            // The height runs evenly from start to end.
            double t = std::min(leg.moveTime(), static_cast<double>(i + 1) / 45);
            EXPECT_NEAR(track[i].y, 40 * t / leg.moveTime(), 1e-6);
        }
        EXPECT_NEAR(flat(track.back(), to), 0, 1e-6);
    }
}

TEST(FlightLeg, AnArcWhoseRadiusIsHalfTheChordIsAHalfCircleAboutTheMidpoint) {
    // The smallest radius that still fits a chord of 400. It must be kept: were it replaced as a
    // radius of 100 is, the centre would lie 200 away from the midpoint.
    FlightLeg leg = FlightLeg::arc({0, 0, 0}, {400, 0, 0}, 1000, {200, false});
    EXPECT_NEAR(flat(leg.arcCenter(), {200, 0, 0}), 0, 1e-9);
    EXPECT_NEAR(std::abs(leg.arcSweep()), 180, 1e-9);
    std::vector<Vector3> track = fly(leg, 0.05);
    EXPECT_NEAR(flat(track.back(), {400, 0, 0}), 0, 1e-6);
}

TEST(FlightLeg, ASpiralTurnsItsStepAngleEveryStepAndWidensToItsMaxRadius) {
    // 1000 units at 1000 per second: one second; the radius grows at 2 * (100 - 20) per second.
    FlightLeg leg = FlightLeg::screw({0, 0, 0}, {0, 0, 1000}, 1000, {100, 20, 30});
    // The steps are uneven to show that the angle counts steps while the radius follows time. They
    // add up to 1 s, and the first four to 0.625 s, where 160 * 0.625 = 100 lands exactly on the
    // widest point.
    const double steps[] = {0.125, 0.05, 0.2, 0.25, 0.075, 0.125, 0.175};
    Vector3 at;
    double flown = 0;
    double widest = 0;
    double widestAt = 0;
    int n = 0;
    for (double dt : steps) {
        at = leg.advance(at, leg.stepTime(dt));
        flown += dt;
        ++n;
        EXPECT_NEAR(leg.screwAngle(), 30.0 * n, kEps);
        const double curR = 160 * flown;
        // Past the maximum the radius shrinks again at the same rate: after 0.7 s the growth is
        // 112, so the radius is 200 - 112 = 88.
        const double used = curR <= 100 ? curR : 200 - curR;
        EXPECT_NEAR(leg.screwRadius(), used, 1e-9);
        // Off the line by the radius, at the angle from up about the flight direction.
        const double before = 1000 * (flown - dt);
        // A step places the projectile around the centre as it was before that step, and only then
        // moves the centre on. Measured from the centre after the step, the offset would also hold
        // the distance just flown.
        Vector3 off = at - Vector3{0, 0, before};
        EXPECT_NEAR(off.length(), used, 1e-6);
        const double a = 30.0 * n * M_PI / 180;
        EXPECT_NEAR(off.y, used * std::cos(a), 1e-6);
        if (used > widest) {
            widest = used;
            widestAt = curR;
        }
    }
    EXPECT_TRUE(leg.arrived());
    EXPECT_NEAR(widest, 100, 1e-9);
    EXPECT_NEAR(widestAt, 100, 1e-9);
    // The centre has reached the end, while the last position was still placed around 1000 * (1 -
    // 0.175) = 825.
    EXPECT_NEAR(leg.screwCenter().z, 1000, 1e-6);
}

TEST(FlightLeg, AFollowedThrowRisesLikeAThrowAndReAimedGoesOnWithItsHeightCurve) {
    const Vector3 from{0, 0, 0};
    const Vector3 to{1000, 0, 0};
    const FlightLeg::CastShape shape{300, 1000, 50};
    FlightLeg thrown = FlightLeg::cast(from, to, 1000, shape, {true});
    FlightLeg followed = FlightLeg::cast3(from, to, 1000, shape, {true});
    EXPECT_EQ(followed.kind(), FlightKind::Cast3);
    EXPECT_EQ(static_cast<int>(FlightKind::Cast3), 5) << "the projectile's public MoveType value";
    EXPECT_NEAR(followed.moveTime(), thrown.moveTime(), kEps);
    Vector3 a = from, b = from;
    for (int i = 0; i < 20; ++i) {
        a = thrown.advance(a, 0.025);
        b = followed.advance(b, 0.025);
        EXPECT_NEAR(a.y, b.y, 1e-9) << "the same height curve";
        EXPECT_NEAR(a.x, b.x, 1e-9);
    }
    // Half way the target moved aside: the ground track turns, the height goes on.
    FlightLeg next = followed.reaimed(b, {1000, 0, 400}, 0.5);
    EXPECT_EQ(next.kind(), FlightKind::Cast3);
    EXPECT_NEAR(next.castClock(), 0.5, kEps);
    EXPECT_NEAR(next.moveTime(), 0.5, kEps);
    Vector3 at = b;
    // The apex is the very point where the legs change over, so the search starts from b.y; the
    // new leg only comes down from there.
    double top = b.y;
    while (!next.arrived()) {
        at = next.advance(at, next.stepTime(0.02));
        top = std::max(top, at.y);
    }
    EXPECT_NEAR(at.x, 1000, 1e-6);
    EXPECT_NEAR(at.z, 400, 1e-6) << "the ground track ends on the new end point when the time is up";
    EXPECT_NEAR(at.y, 0, 1e-6);
    EXPECT_NEAR(top, 300, 1e-6) << "the top of the curve, reached at the half";
}

TEST(FlightLeg, AFollowedThrowFromItsEndPointHasNothingToFly) {
    FlightLeg leg = FlightLeg::cast3({5, 5, 5}, {5, 5, 5}, 1000, {300, 1000, 50}, {true});
    EXPECT_EQ(leg.moveTime(), 0);
    // A start equal to the end leaves no direction to normalise. The leg answers a zero vector and
    // counts as arrived before any advance.
    EXPECT_EQ(leg.dir(), (Vector3{0, 0, 0}));
    EXPECT_TRUE(leg.arrived());
}
