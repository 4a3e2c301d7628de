#pragma once
#include "engine/math/Vector2.h"

namespace engine {

// An axis-aligned rectangle: (x, y) is the corner of the smallest coordinates. The border
// counts as inside, for points and for overlaps alike.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    constexpr double getMinX() const { return x; }
    constexpr double getMaxX() const { return x + width; }
    constexpr double getMinY() const { return y; }
    constexpr double getMaxY() const { return y + height; }

    constexpr bool containsPoint(const Vector2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& o) const {
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace engine
