#pragma once
#include <optional>

#include "engine/math/Vector3.h"

// The path kinds of a flying object; the numbers are the movers' public `MoveType` values.
// Cast3 is a throw at a followed target: timed, the ground track re-aimed, the height on the
// throw's own clock.
enum class FlightKind : int { Move = 1, Cast = 2, Screw = 3, Arc = 4, Cast3 = 5 };

// How a mover limits its legs: the thrown, spiral and arc legs are held to the longest
// flight time only when asked.
struct FlightPolicy {
    bool capCurvedLegs = false;
};
struct FlightCastShape {
    double maxHeight = 0; // peak at the reference distance
    double maxDis = 0;    // reference distance
    double minDis = 0;    // shortest distance the height rule takes
};
struct FlightScrewShape {
    double maxR = 0;
    double minR = 0;
    double stepAngle = 0; // degrees added every step, whatever its length
};
struct FlightArcShape {
    double radius = 0;
    bool isRight = false;
};

// One leg of a flight: from a start point to an end point in world units, how long it lasts
// and where the object is after each step. The movers keep their own timers, follow checks
// and callbacks and ask their leg for positions. Times are seconds, angles degrees; a positive
// turn about +y takes +z toward +x.
class FlightLeg {
public:
    // The longest untimed straight leg; a longer one is sped up to last exactly this.
    static constexpr double kMaxFlyTime = 2;

    using Policy = FlightPolicy;
    using CastShape = FlightCastShape;
    using ScrewShape = FlightScrewShape;
    using ArcShape = FlightArcShape;

    FlightLeg() = default;

    // A straight leg. With a duration it is timed: it lasts that long and moves at the
    // distance over that time; otherwise at `speed`, held to kMaxFlyTime.
    static FlightLeg straight(const engine::Vector3& start, const engine::Vector3& end, double speed,
                              std::optional<double> timedDuration = std::nullopt);
    // A parabola in height over the straight ground track.
    static FlightLeg cast(const engine::Vector3& start, const engine::Vector3& end, double speed,
                          const CastShape& shape, const Policy& policy = {});
    // A throw whose height follows the parabola of `cast` on a clock of its own, while x and z
    // go along the flattened direction so that the ground track ends on the end point when
    // the leg's time is up.
    static FlightLeg cast3(const engine::Vector3& start, const engine::Vector3& end, double speed,
                           const CastShape& shape, const Policy& policy = {});
    // The next leg of a Cast3 flight, from where the object is to a new end point in the time
    // left; the height curve goes on with the throw's clock.
    FlightLeg reaimed(const engine::Vector3& current, const engine::Vector3& end, double timeLeft) const;
    // A spiral around the straight line, widening to maxR and narrowing again.
    static FlightLeg screw(const engine::Vector3& start, const engine::Vector3& end, double speed,
                           const ScrewShape& shape, const Policy& policy = {});
    // A circular arc in the ground plane through both ends; the height runs evenly.
    static FlightLeg arc(const engine::Vector3& start, const engine::Vector3& end, double speed, const ArcShape& shape,
                         const Policy& policy = {});

    // The step a frame of dt seconds takes: dt, or the time left when that is smaller.
    double stepTime(double dt) const;
    // Moves the leg on by a step of `dt` seconds (at most the time left) and answers the new
    // position; `current` is where the object is now, which the straight rule moves from.
    engine::Vector3 advance(const engine::Vector3& current, double dt);
    bool arrived() const { return mTimePos >= mMoveTime; }
    // Time flown over the duration, in [0, 1]; 1 for a leg without duration.
    double progress() const;

    FlightKind kind() const { return mKind; }
    const engine::Vector3& startPos() const { return mStartPos; }
    const engine::Vector3& endPos() const { return mEndPos; }
    // The unit direction from start to end (zero when they coincide).
    const engine::Vector3& dir() const { return mDir; }
    // The speed of the leg, raised when the leg was held to kMaxFlyTime.
    double speed() const { return mSpeed; }
    double moveTime() const { return mMoveTime; }
    double timePos() const { return mTimePos; }

    // Shapes, as computed for the leg.
    double castPeak() const { return mCast.h; }
    double castTopY() const { return mCast.topY; }
    // Seconds on a Cast3 throw's own clock.
    double castClock() const { return mCast.clock; }
    double screwRadius() const { return mScrew.usedR; }
    double screwAngle() const { return mScrew.angle; }
    const engine::Vector3& screwCenter() const { return mScrew.center; }
    const engine::Vector3& arcCenter() const { return mArc.center; }
    double arcRadius() const { return mArc.r; }
    // Degrees from the start bearing to the end bearing about the centre, signed.
    double arcSweep() const { return mArc.sweep; }

private:
    // A leg lasting distance / speed, held to kMaxFlyTime (raising the speed) when `cap` is set.
    static FlightLeg begin(FlightKind kind, const engine::Vector3& start, const engine::Vector3& end, double speed,
                           bool cap);

    struct CastState {
        double h = 0;
        double startY = 0; // where the height curve starts
        double topY = 0;
        double upTime = 0;
        double upSpeedY = 0;
        double upAccY = 0;
        double downAccY = 0;
        double stepX = 0;
        double stepZ = 0;
        double clock = 0;       // Cast3: seconds since the throw
        double groundSpeed = 0; // Cast3: along the flattened direction
    };
    double castHeight(double t) const;
    static CastState castCurve(const engine::Vector3& start, const engine::Vector3& end, double distance, double T,
                               const CastShape& shape);
    struct ScrewState {
        double maxR = 0;
        double stepAngle = 0;
        double stepR = 0;
        double curR = 0;
        double usedR = 0;
        double angle = 0;
        engine::Vector3 center;
        engine::Vector3 velocity;
    };
    struct ArcState {
        double r = 0;
        engine::Vector3 center;
        engine::Vector3 dir; // unit, ground plane, from the centre to the start
        double sweep = 0;
        double stepAngle = 0; // degrees per second
        double angle = 0;
        double y = 0;
        double stepY = 0;
    };

    FlightKind mKind = FlightKind::Move;
    engine::Vector3 mStartPos;
    engine::Vector3 mEndPos;
    engine::Vector3 mDir;
    double mDistance = 0;
    double mSpeed = 0;
    double mMoveTime = 0;
    double mTimePos = 0;
    CastState mCast;
    ScrewState mScrew;
    ArcState mArc;
};
