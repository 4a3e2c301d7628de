#pragma once
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// An upright cylinder: it rises `height` from its base point, `radius` around it.
struct Cylinder {
    Vector3 base;
    double radius = 0;
    double height = 0;
};

// A level fan: it opens `angle` degrees in all, centred on the level unit direction, out to
// `radius` from the apex, and rises `height` from the apex.
struct Fan {
    Vector3 apex;
    Vector3 direction{0, 0, 1};
    double angle = 0;
    double radius = 0;
    double height = 0;
};

// A box turned by `rotation` about its centre; `halfExtents` are along its own axes.
struct OrientedBox {
    Vector3 center;
    Vector3 halfExtents;
    Quaternion rotation;
};

// A ray from its origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};
};

// A level box around a shape: the broad phase's bounds.
struct Bounds {
    Vector3 min;
    Vector3 max;
    bool overlaps(const Bounds& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
               o.min.z <= max.z;
    }
};

namespace shapes {

// Whether the closed height ranges [a0, a1] and [b0, b1] share a point.
bool heightsOverlap(double a0, double a1, double b0, double b1);
// Whether the circle meets the closed level rectangle of half sizes hx, hz centred on the
// origin and aligned with the axes (coordinates in the rectangle's own frame).
bool circleMeetsRect(double cx, double cz, double r, double hx, double hz);
// The shortest rotation taking +z onto the direction; a zero direction turns nothing and the
// reverse of +z turns half round about +y.
Quaternion rotationFromForward(const Vector3& direction);

bool intersects(const Cylinder& a, const Cylinder& b);
bool intersects(const Cylinder& shape, const Fan& fan);
bool intersects(const Cylinder& shape, const OrientedBox& box);
// The distance along the ray to its first point in the cylinder, within `maxDistance`; none
// when the ray misses it there. A ray starting inside answers 0.
std::optional<double> intersects(const Ray& ray, const Cylinder& shape, double maxDistance);

Bounds boundsOf(const Cylinder& c);
Bounds boundsOf(const Fan& f);
Bounds boundsOf(const OrientedBox& b);

} // namespace shapes
} // namespace engine
