#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Shapes.h"

namespace engine {

// A drawable the scene index knows: its flag mask, its integer parameters and the upright
// cylinder it occupies.
struct Drawable {
    uint32_t flags = 0;
    Cylinder shape;
    std::vector<std::pair<std::string, int64_t>> params;

    // 0 for a key the drawable does not carry.
    int64_t getParameterInt(std::string_view key) const {
        for (const auto& [k, v] : params) {
            if (k == key) {
                return v;
            }
        }
        return 0;
    }
};

// The scene's index of drawables, a uniform grid of level buckets: a query visits the buckets
// its shape's bounds cover and delivers each drawable there whose bounds meet them and whose
// flags meet the mask, once, in bucket order. It is the broad phase: the exact test of a
// candidate against the shape is the caller's (`engine::shapes`). The ray cast alone tests
// exactly, since it must answer the nearest hit.
class HitShapeIndex {
public:
    using Handle = int64_t;
    // The side of one bucket, in scene units.
    static constexpr double kBucketSize = 200;

    struct RayHit {
        const Drawable* drawable = nullptr;
        double distance = 0;
    };

    Handle add(Drawable drawable);
    // False for a handle that is not (or no longer) in the index.
    bool remove(Handle handle);
    // Moves the drawable's shape; nothing for an unknown handle.
    void setShape(Handle handle, const Cylinder& shape);
    const Drawable* get(Handle handle) const;
    size_t size() const { return mEntries.size(); }
    void clear();

    // The candidates appended to `out` (which is not cleared).
    void query(const Bounds& bounds, uint32_t mask, std::vector<const Drawable*>& out) const;
    // The nearest drawable of the mask that the ray meets within `maxDistance`.
    std::optional<RayHit> raycastSingle(const Ray& ray, double maxDistance, uint32_t mask) const;

private:
    struct Entry {
        Handle handle = 0;
        Drawable drawable;
        Bounds bounds;
        int64_t x0 = 0, z0 = 0, x1 = 0, z1 = 0;
        mutable uint64_t stamp = 0;
    };
    static int64_t cell(double v);
    static uint64_t key(int64_t x, int64_t z);
    void insert(Entry& entry);
    void erase(Entry& entry);

    std::unordered_map<Handle, Entry> mEntries;
    // Entries by pointer: the nodes of the map above stay where they are.
    std::unordered_map<uint64_t, std::vector<Entry*>> mBuckets;
    Handle mNext = 0;
    mutable uint64_t mStamp = 0;
};

} // namespace engine
