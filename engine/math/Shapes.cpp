/*
 * Tests upright cylinders against other cylinders, fans, oriented boxes and rays, and builds
 * axis-aligned bounds for these shapes. The tests move into a frame where one shape sits at the
 * origin, then compare squared distances, so touching counts as meeting. Cylinder and fan pairs
 * are first split into a height check and a flat test in the x-z plane. The functions keep no
 * state and take angles in degrees. The box code normalises its rotation before using it.
 */
#include "engine/math/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::shapes {
namespace {

// Slack for rounding, so shapes that just touch still meet. It is added to squared distances,
// heights, a cosine and an angle in radians, so it is not one physical length.
constexpr double kEps = 1e-9;

// This equals the inverse only for a unit quaternion, so the caller normalises first.
Quaternion conjugate(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }

// The box is centred on the origin with half sizes h. Taking absolute values folds the point into
// one octant, and clamping at zero makes a point inside answer 0. With p = (5, 1, 0) and h = (3,
// 2, 2) only x sticks out, by 2, giving 4.
double pointBoxDistanceSq(const Vector3& p, const Vector3& h) {
    const double dx = std::max(std::abs(p.x) - h.x, 0.0);
    const double dy = std::max(std::abs(p.y) - h.y, 0.0);
    const double dz = std::max(std::abs(p.z) - h.z, 0.0);
    return dx * dx + dy * dy + dz * dz;
}

double pointSegmentDistanceSq(double px, double pz, double ax, double az, double bx, double bz) {
    const double vx = bx - ax;
    const double vz = bz - az;
    const double len2 = vx * vx + vz * vz;
    // The point is projected onto the segment's line; t is 0 at a and 1 at b. A segment of no
    // length would divide by zero, so it counts as the point a.
    double t = len2 > 0 ? ((px - ax) * vx + (pz - az) * vz) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double dx = px - (ax + vx * t);
    const double dz = pz - (az + vz * t);
    return dx * dx + dz * dz;
}

} // namespace

// Two closed ranges meet unless one ends before the other starts; [0, 2] and [2, 3] do meet. There
// is no slack here, and both ranges must be given low end first.
bool heightsOverlap(double a0, double a1, double b0, double b1) { return a0 <= b1 && b0 <= a1; }

bool circleMeetsRect(double cx, double cz, double r, double hx, double hz) {
    const double dx = std::max(std::abs(cx) - hx, 0.0);
    const double dz = std::max(std::abs(cz) - hz, 0.0);
    return dx * dx + dz * dz <= r * r + kEps;
}

Quaternion rotationFromForward(const Vector3& direction) {
    const double len = direction.length();
    // A zero vector has no direction, and dividing by its length would give NaN.
    if (len == 0) {
        return {};
    }
    const Vector3 d = direction / len;
    const Vector3 forward{0, 0, 1};
    const double c = forward.dot(d);
    // Close to the reverse of +z both the cross product and 1 + c vanish, leaving nothing to
    // normalise, so a half turn is chosen outright.
    if (c < -1 + kEps) {
        return Quaternion::fromAngleAxis(180, {0, 1, 0});
    }
    const Vector3 axis = forward.cross(d);
    // The cross product has length sin and c is cos of the turn, so (axis, 1 + c) is a multiple of
    // the half-angle quaternion and no trigonometry is needed. For +x, c is 0 and axis is (0, 1,
    // 0); normalising (0, 1, 0, 1) gives 90 degrees about +y.
    return Quaternion{axis.x, axis.y, axis.z, 1 + c}.normalized();
}

bool intersects(const Cylinder& a, const Cylinder& b) {
    if (!heightsOverlap(a.base.y, a.base.y + a.height, b.base.y, b.base.y + b.height)) {
        return false;
    }
    const double dx = a.base.x - b.base.x;
    const double dz = a.base.z - b.base.z;
    // Two circles meet when their centres are no further apart than the sum of their radii.
    const double r = a.radius + b.radius;
    return dx * dx + dz * dz <= r * r + kEps;
}

bool intersects(const Cylinder& shape, const Fan& fan) {
    if (!heightsOverlap(shape.base.y, shape.base.y + shape.height, fan.apex.y, fan.apex.y + fan.height)) {
        return false;
    }
    const double cx = shape.base.x - fan.apex.x;
    const double cz = shape.base.z - fan.apex.z;
    const double d = std::hypot(cx, cz);
    const double r = shape.radius;
    // From here on the circle is known to reach the fan's full disc; what remains is whether it
    // reaches the open part.
    if (d > fan.radius + r + kEps) {
        return false;
    }
    // The circle covers the apex, or the fan is a whole disc. Leaving here also keeps d above zero
    // for the division below.
    if (d <= r || fan.angle >= 360) {
        return true;
    }
    // Half the opening in radians, measured to either side of the direction: 90 degrees gives
    // about 0.785.
    const double half = fan.angle / 2 * std::numbers::pi / 180;
    const double dirLen = std::hypot(fan.direction.x, fan.direction.z);
    // The direction is flattened and rescaled; one with no level part falls back to +z.
    const double ux = dirLen > 0 ? fan.direction.x / dirLen : 0;
    const double uz = dirLen > 0 ? fan.direction.z / dirLen : 1;
    // Rounding can push the cosine slightly past 1, where acos would answer NaN.
    const double cosOff = std::clamp((cx * ux + cz * uz) / d, -1.0, 1.0);
    if (std::acos(cosOff) <= half + kEps) {
        return true;
    }
    // Outside the opening: the nearest point of the fan lies on one of its two edges.
    for (double sign : {-1.0, 1.0}) {
        const double a = sign * half;
        // A turn by a positive angle is clockwise seen from above: +z toward +x.
        const double ex = ux * std::cos(a) + uz * std::sin(a);
        const double ez = -ux * std::sin(a) + uz * std::cos(a);
        // The edge runs from the apex, which is the origin here, out to the fan's radius.
        if (pointSegmentDistanceSq(cx, cz, 0, 0, ex * fan.radius, ez * fan.radius) <= r * r + kEps) {
            return true;
        }
    }
    return false;
}

bool intersects(const Cylinder& shape, const OrientedBox& box) {
    // Working in the box's own frame leaves the box aligned with the axes, while the cylinder's
    // base and its upward axis take on the turn.
    const Quaternion inv = conjugate(box.rotation.normalized());
    const Vector3 p0 = inv * (shape.base - box.center);
    const Vector3 up = inv * Vector3{0, 1, 0};
    const Vector3& h = box.halfExtents;
    // The world's up is still the box's y axis, so the box is turned about the vertical at most
    // and the cylinder stands upright in its frame.
    if (std::abs(up.y - 1) < 1e-12) {
        // A level box: the height ranges and the footprints decide exactly.
        return heightsOverlap(p0.y, p0.y + shape.height, -h.y, h.y) &&
               circleMeetsRect(p0.x, p0.z, shape.radius, h.x, h.z);
    }
    // A tilted box: the cylinder's axis against the box, widened by the radius. The distance
    // to a convex box is convex along the axis, so a ternary search finds its least value.
    const Vector3 axis = up * shape.height;
    double lo = 0;
    double hi = 1;
    // Each round keeps two thirds of the range, so 60 rounds narrow it to about 3e-11 of the
    // cylinder's height.
    for (int i = 0; i < 60; ++i) {
        const double m1 = lo + (hi - lo) / 3;
        const double m2 = hi - (hi - lo) / 3;
        // On a tie the least value lies between the two probes, so dropping the upper third loses
        // nothing.
        if (pointBoxDistanceSq(p0 + axis * m1, h) <= pointBoxDistanceSq(p0 + axis * m2, h)) {
            hi = m2;
        } else {
            lo = m1;
        }
    }
    return pointBoxDistanceSq(p0 + axis * ((lo + hi) / 2), h) <= shape.radius * shape.radius + kEps;
}

std::optional<double> intersects(const Ray& ray, const Cylinder& shape, double maxDistance) {
    const double y0 = shape.base.y;
    const double y1 = shape.base.y + shape.height;
    const double ox = ray.origin.x - shape.base.x;
    const double oz = ray.origin.z - shape.base.z;
    const Vector3& d = ray.direction;
    const double r2 = shape.radius * shape.radius;
    std::optional<double> best;
    // Keeps the smallest distance within [0, maxDistance], so the order in which wall and caps are
    // tried does not matter.
    auto consider = [&](double t) {
        if (t >= 0 && t <= maxDistance && (!best || t < *best)) {
            best = t;
        }
    };
    auto insideDisc = [&](double t) {
        const double x = ox + d.x * t;
        const double z = oz + d.z * t;
        return x * x + z * z <= r2 + kEps;
    };
    auto insideHeight = [&](double t) {
        const double y = ray.origin.y + d.y * t;
        return y >= y0 - kEps && y <= y1 + kEps;
    };
    // This must come before the surface tests, which would otherwise report where the ray leaves
    // the cylinder.
    if (insideDisc(0) && insideHeight(0)) {
        return 0.0;
    }
    // The side wall.
    const double a = d.x * d.x + d.z * d.z;
    // A vertical ray has a = 0: it can't cross the wall, and the formula would divide by zero.
    if (a > 0) {
        const double b = 2 * (ox * d.x + oz * d.z);
        const double c = ox * ox + oz * oz - r2;
        // Solves |o + d t|² = r² in the x-z plane. From ox = -5 along +x with radius 1: a = 1, b =
        // -10, c = 24, so disc = 4 and the roots are 4 and 6; the nearer wins.
        const double disc = b * b - 4 * a * c;
        if (disc >= 0) {
            const double s = std::sqrt(disc);
            for (double t : {(-b - s) / (2 * a), (-b + s) / (2 * a)}) {
                // The quadratic describes an endless cylinder, so hits above or below the real one
                // are dropped.
                if (insideHeight(t)) {
                    consider(t);
                }
            }
        }
    }
    // The two caps.
    if (d.y != 0) {
        for (double y : {y0, y1}) {
            // The distance at which the ray crosses the cap's plane; it counts only if that point
            // lies within the disc.
            const double t = (y - ray.origin.y) / d.y;
            if (insideDisc(t)) {
                consider(t);
            }
        }
    }
    return best;
}

Bounds boundsOf(const Cylinder& c) {
    return {{c.base.x - c.radius, c.base.y, c.base.z - c.radius},
            {c.base.x + c.radius, c.base.y + c.height, c.base.z + c.radius}};
}

// Encloses the fan's whole disc whatever its angle and direction, so the bounds may be wider than
// the fan but never cut it.
Bounds boundsOf(const Fan& f) {
    return {{f.apex.x - f.radius, f.apex.y, f.apex.z - f.radius},
            {f.apex.x + f.radius, f.apex.y + f.height, f.apex.z + f.radius}};
}

Bounds boundsOf(const OrientedBox& b) {
    const Quaternion q = b.rotation.normalized();
    const Vector3 ax = q * Vector3{b.halfExtents.x, 0, 0};
    const Vector3 ay = q * Vector3{0, b.halfExtents.y, 0};
    const Vector3 az = q * Vector3{0, 0, b.halfExtents.z};
    // A box reaches furthest along a world axis when its three turned half axes all add up, hence
    // the sum of absolute parts. Half extents (2, 1, 1) turned 90 degrees about y give (1, 1, 2).
    const Vector3 e{std::abs(ax.x) + std::abs(ay.x) + std::abs(az.x), std::abs(ax.y) + std::abs(ay.y) + std::abs(az.y),
                    std::abs(ax.z) + std::abs(ay.z) + std::abs(az.z)};
    return {b.center - e, b.center + e};
}

} // namespace engine::shapes
