/*
 * Works out where a flying object is on one leg of its path. A factory first fixes the duration
 * through `begin`, then derives the rates of its own curve from it, so the cap has to come before
 * the shape. The caller trims each frame with stepTime and hands the result to advance, which
 * moves the stored state on and returns the position.
 */
#include "core/common/FlightLeg.h"

#include <algorithm>
#include <cmath>

#include "core/utils/MathUtil.h"
#include "engine/math/Quaternion.h"

using engine::Vector3;

FlightLeg FlightLeg::begin(FlightKind kind, const Vector3& start, const Vector3& end, double speed, bool cap) {
    FlightLeg leg;
    leg.mKind = kind;
    leg.mStartPos = start;
    leg.mEndPos = end;
    leg.mDir = (end - start).normalized();
    leg.mDistance = (end - start).length();
    leg.mSpeed = speed;
    leg.mMoveTime = leg.mDistance > 0 ? leg.mDistance / speed : 0;
    // A distance of 100 at speed 20 would take 5 seconds; capped it takes 2 at speed 50, so speed
    // times time still gives the distance.
    if (cap && leg.mMoveTime > kMaxFlyTime) {
        leg.mMoveTime = kMaxFlyTime;
        leg.mSpeed = leg.mDistance / kMaxFlyTime;
    }
    return leg;
}

FlightLeg FlightLeg::straight(const Vector3& start, const Vector3& end, double speed,
                              std::optional<double> timedDuration) {
    FlightLeg leg = begin(FlightKind::Move, start, end, speed, !timedDuration);
    if (timedDuration) {
        // A timed leg covers what is left in the time that is left, so it never overshoots.
        leg.mMoveTime = *timedDuration;
        leg.mSpeed = leg.mMoveTime > 0 ? leg.mDistance / leg.mMoveTime : speed;
    }
    return leg;
}

// The height takes T / 2 to rise and T / 2 to fall. The clamped distance shapes only the peak:
// with maxHeight 4, maxDis 10 and a distance of 5 it is 4 * 0.5 * 0.5 = 1.
FlightLeg::CastState FlightLeg::castCurve(const Vector3& start, const Vector3& end, double distance, double T,
                                          const CastShape& shape) {
    double d = distance;
    if (d < shape.minDis) {
        d = shape.minDis;
    } else if (d > shape.maxDis) {
        d = shape.maxDis;
    }
    CastState c;
    // Without a reference distance the throw has no height to scale: it flies flat.
    c.h = shape.maxDis > 0 ? shape.maxHeight * (d / shape.maxDis) * (d / shape.maxDis) : 0;
    c.startY = start.y;
    c.topY = start.y + c.h;
    c.upTime = T / 2;
    if (T > 0) {
        c.stepX = (end.x - start.x) / T;
        c.stepZ = (end.z - start.z) / T;
        // The rise reaches the peak with no speed left: for h = 1 and T = 2 it starts at 2 and
        // slows by 2 per second, gaining 2 - 1 = 1 in one second.
        c.upSpeedY = 4 * c.h / T;
        c.upAccY = 8 * std::abs(c.h) / (T * T);
        c.downAccY = 8 * std::abs(end.y - c.topY) / (T * T);
    }
    return c;
}

FlightLeg FlightLeg::cast(const Vector3& start, const Vector3& end, double speed, const CastShape& shape,
                          const Policy& policy) {
    FlightLeg leg = begin(FlightKind::Cast, start, end, speed, policy.capCurvedLegs);
    leg.mCast = castCurve(start, end, leg.mDistance, leg.mMoveTime, shape);
    return leg;
}

FlightLeg FlightLeg::cast3(const Vector3& start, const Vector3& end, double speed, const CastShape& shape,
                           const Policy& policy) {
    FlightLeg leg = begin(FlightKind::Cast3, start, end, speed, policy.capCurvedLegs);
    leg.mCast = castCurve(start, end, leg.mDistance, leg.mMoveTime, shape);
    const Vector3 ground{end.x - start.x, 0, end.z - start.z};
    leg.mDir = ground.normalized();
    leg.mCast.groundSpeed = leg.mMoveTime > 0 ? ground.length() / leg.mMoveTime : 0;
    return leg;
}

// The copy keeps the height curve and its clock while the leg's own time restarts at 0. Re-aimed
// 0.5 seconds into a 2 second throw with 1.5 left, the clock still runs from 0.5 to 2.
FlightLeg FlightLeg::reaimed(const Vector3& current, const Vector3& end, double timeLeft) const {
    FlightLeg leg = *this;
    const Vector3 ground{end.x - current.x, 0, end.z - current.z};
    leg.mStartPos = current;
    leg.mEndPos = end;
    leg.mDir = ground.normalized();
    leg.mDistance = (end - current).length();
    leg.mMoveTime = std::max(0.0, timeLeft);
    leg.mTimePos = 0;
    leg.mCast.groundSpeed = leg.mMoveTime > 0 ? ground.length() / leg.mMoveTime : 0;
    return leg;
}

FlightLeg FlightLeg::screw(const Vector3& start, const Vector3& end, double speed, const ScrewShape& shape,
                           const Policy& policy) {
    FlightLeg leg = begin(FlightKind::Screw, start, end, speed, policy.capCurvedLegs);
    const double T = leg.mMoveTime;
    ScrewState& s = leg.mScrew;
    s.maxR = shape.maxR;
    s.stepAngle = shape.stepAngle;
    s.center = start;
    if (T > 0) {
        s.velocity = leg.mDir * (leg.mDistance / T);
        // curR grows from 0 and advance folds it back at maxR: with minR 0, maxR 3 and T 2 it
        // gains 3 a second, so the radius is 3 halfway and 0 at the end.
        s.stepR = 2 * (shape.maxR - shape.minR) / T;
    }
    return leg;
}

FlightLeg FlightLeg::arc(const Vector3& start, const Vector3& end, double speed, const ArcShape& shape,
                         const Policy& policy) {
    FlightLeg leg = begin(FlightKind::Arc, start, end, speed, policy.capCurvedLegs);
    const double T = leg.mMoveTime;
    ArcState& a = leg.mArc;
    // The circle lies in the ground plane through both ends; the height runs on its own.
    Vector3 chord{end.x - start.x, 0, end.z - start.z};
    const double c = chord.length() / 2;
    // No circle with a radius below half the chord passes through both ends. A chord of 10 with
    // radius 3 gets r = 7.07 instead, which puts the centre 5 from the midpoint.
    a.r = shape.radius < c ? c * std::sqrt(2.0) : shape.radius;
    const Vector3 side = ExtendMath::vector3_rotateByAngle(chord.normalized(), shape.isRight ? -90 : 90);
    const Vector3 mid = start + chord / 2;
    a.center = mid + side * std::sqrt(std::max(0.0, a.r * a.r - c * c));
    a.dir = Vector3{start.x - a.center.x, 0, start.z - a.center.z}.normalized();
    double sweep = ExtendMath::get_angle_by_two_vector(a.dir, end - a.center).value_or(0);
    if (!shape.isRight) {
        if (sweep > 180) {
            sweep = 360 - sweep;
        } else if (sweep < -180) {
            sweep = 360 + sweep;
        }
    } else if (sweep > 0) {
        sweep -= 360; // a right arc always turns the negative way
    }
    a.sweep = sweep;
    a.y = start.y;
    if (T > 0) {
        a.stepAngle = sweep / T;
        a.stepY = (end.y - start.y) / T;
    }
    return leg;
}

// Falling has its own acceleration because the end may lie lower than the start: from a top of 1
// to an end at -3 with T = 2, downAccY is 8 and one second of fall gives 1 - 4 = -3.
double FlightLeg::castHeight(double t) const {
    const CastState& c = mCast;
    if (t < c.upTime) {
        return c.startY + c.upSpeedY * t - 0.5 * c.upAccY * t * t;
    }
    const double u = t - c.upTime;
    return c.topY - 0.5 * c.downAccY * u * u;
}

// Cuts the last frame short: 1.95 seconds into a 2 second leg, a dt of 0.1 gives 0.05. advance
// does not limit dt itself.
double FlightLeg::stepTime(double dt) const { return std::min(dt, mMoveTime - mTimePos); }

double FlightLeg::progress() const { return mMoveTime > 0 ? std::min(1.0, mTimePos / mMoveTime) : 1.0; }

Vector3 FlightLeg::advance(const Vector3& current, double dt) {
    Vector3 next;
    switch (mKind) {
    case FlightKind::Cast: {
        // mTimePos is raised only after the switch, so dt is added here. The position is computed
        // from the start point, not from `current`, so rounding does not build up.
        const double t = mTimePos + dt;
        next = {mStartPos.x + mCast.stepX * t, castHeight(t), mStartPos.z + mCast.stepZ * t};
        break;
    }
    case FlightKind::Cast3: {
        mCast.clock += dt;
        const Vector3 ground = current + mDir * (mCast.groundSpeed * dt);
        next = {ground.x, castHeight(mCast.clock), ground.z};
        break;
    }
    case FlightKind::Screw: {
        ScrewState& s = mScrew;
        s.angle += s.stepAngle;
        s.curR += s.stepR * dt;
        s.usedR = s.curR <= s.maxR ? s.curR : 2 * s.maxR - s.curR;
        const Vector3 out = engine::Quaternion::fromAngleAxis(s.angle, mDir) * Vector3{0, 1, 0};
        next = s.center + out * s.usedR;
        s.center += s.velocity * dt;
        break;
    }
    case FlightKind::Arc: {
        ArcState& a = mArc;
        a.angle += a.stepAngle * dt;
        const Vector3 p = a.center + ExtendMath::vector3_rotateByAngle(a.dir, a.angle) * a.r;
        a.y += a.stepY * dt;
        next = {p.x, a.y, p.z};
        break;
    }
    case FlightKind::Move: next = current + mDir * (mSpeed * dt); break;
    }
    mTimePos += dt;
    return next;
}
