#pragma once
#include <algorithm>

#include "engine/math/Vector3.h"

namespace engine {

// An axis-aligned box; a new box is empty and merging points or boxes grows it.
struct Box3 {
    Vector3 min;
    Vector3 max;
    bool empty = true;

    static Box3 of(Vector3 a, Vector3 b) {
        Box3 box;
        box.merge(a);
        box.merge(b);
        return box;
    }
    void merge(Vector3 p) {
        if (empty) {
            min = max = p;
            empty = false;
            return;
        }
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void merge(const Box3& o) {
        if (!o.empty) {
            merge(o.min);
            merge(o.max);
        }
    }
    // (0, 0, 0) for an empty box.
    Vector3 size() const { return empty ? Vector3{} : max - min; }
    Vector3 center() const { return empty ? Vector3{} : (min + max) / 2; }
    bool operator==(const Box3&) const = default;
};

} // namespace engine
