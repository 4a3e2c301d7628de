#include "engine/scene/HitShapeIndex.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The room a bucket gets when it is first made, so that the few actors meeting in it as they
// walk do not grow its list one reallocation at a time.
constexpr size_t kBucketRoom = 16;
} // namespace

int64_t HitShapeIndex::cell(double v) { return static_cast<int64_t>(std::floor(v / kBucketSize)); }

uint64_t HitShapeIndex::key(int64_t x, int64_t z) {
    return (static_cast<uint64_t>(static_cast<uint32_t>(x)) << 32) | static_cast<uint32_t>(z);
}

HitShapeIndex::Handle HitShapeIndex::add(Drawable drawable) {
    const Handle handle = ++mNext;
    Entry& entry = mEntries[handle];
    entry.handle = handle;
    entry.drawable = std::move(drawable);
    insert(entry);
    return handle;
}

bool HitShapeIndex::remove(Handle handle) {
    auto it = mEntries.find(handle);
    if (it == mEntries.end()) {
        return false;
    }
    erase(it->second);
    mEntries.erase(it);
    return true;
}

void HitShapeIndex::setShape(Handle handle, const Cylinder& shape) {
    auto it = mEntries.find(handle);
    if (it == mEntries.end()) {
        return;
    }
    Entry& entry = it->second;
    entry.drawable.shape = shape;
    const Bounds b = shapes::boundsOf(shape);
    if (cell(b.min.x) == entry.x0 && cell(b.min.z) == entry.z0 && cell(b.max.x) == entry.x1 &&
        cell(b.max.z) == entry.z1) {
        // Still in the same buckets: a move within them costs nothing more.
        entry.bounds = b;
        return;
    }
    erase(entry);
    insert(entry);
}

const Drawable* HitShapeIndex::get(Handle handle) const {
    auto it = mEntries.find(handle);
    return it == mEntries.end() ? nullptr : &it->second.drawable;
}

void HitShapeIndex::clear() {
    mEntries.clear();
    mBuckets.clear();
}

void HitShapeIndex::insert(Entry& entry) {
    entry.bounds = shapes::boundsOf(entry.drawable.shape);
    entry.x0 = cell(entry.bounds.min.x);
    entry.z0 = cell(entry.bounds.min.z);
    entry.x1 = cell(entry.bounds.max.x);
    entry.z1 = cell(entry.bounds.max.z);
    for (int64_t x = entry.x0; x <= entry.x1; ++x) {
        for (int64_t z = entry.z0; z <= entry.z1; ++z) {
            std::vector<Entry*>& list = mBuckets[key(x, z)];
            if (list.capacity() == 0) {
                list.reserve(kBucketRoom);
            }
            list.push_back(&entry);
        }
    }
}

void HitShapeIndex::erase(Entry& entry) {
    for (int64_t x = entry.x0; x <= entry.x1; ++x) {
        for (int64_t z = entry.z0; z <= entry.z1; ++z) {
            auto it = mBuckets.find(key(x, z));
            if (it == mBuckets.end()) {
                continue;
            }
            // An emptied bucket stays with its room: actors walking across a border would
            // otherwise free and make a bucket on every crossing. `clear` drops them all.
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), &entry), list.end());
        }
    }
}

void HitShapeIndex::query(const Bounds& bounds, uint32_t mask, std::vector<const Drawable*>& out) const {
    const uint64_t stamp = ++mStamp;
    const int64_t x0 = cell(bounds.min.x);
    const int64_t x1 = cell(bounds.max.x);
    const int64_t z0 = cell(bounds.min.z);
    const int64_t z1 = cell(bounds.max.z);
    for (int64_t x = x0; x <= x1; ++x) {
        for (int64_t z = z0; z <= z1; ++z) {
            auto it = mBuckets.find(key(x, z));
            if (it == mBuckets.end()) {
                continue;
            }
            for (const Entry* entry : it->second) {
                if (entry->stamp == stamp) {
                    continue;
                }
                entry->stamp = stamp;
                if ((entry->drawable.flags & mask) != 0 && entry->bounds.overlaps(bounds)) {
                    out.push_back(&entry->drawable);
                }
            }
        }
    }
}

std::optional<HitShapeIndex::RayHit> HitShapeIndex::raycastSingle(const Ray& ray, double maxDistance,
                                                                  uint32_t mask) const {
    // Walks the buckets the ray crosses, near to far, in steps of half a bucket; a hit found
    // is final once the walk has passed its distance by a bucket's diagonal.
    std::optional<RayHit> best;
    const uint64_t stamp = ++mStamp;
    const Vector3 d = ray.direction.normalized();
    if (d.lengthSquared() == 0) {
        return std::nullopt;
    }
    const double step = kBucketSize / 2;
    const double reach = kBucketSize * 1.5;
    for (double t = 0; t <= maxDistance + step; t += step) {
        if (best && t > best->distance + reach) {
            break;
        }
        const Vector3 p = ray.origin + d * std::min(t, maxDistance);
        const int64_t cx = cell(p.x);
        const int64_t cz = cell(p.z);
        for (int64_t x = cx - 1; x <= cx + 1; ++x) {
            for (int64_t z = cz - 1; z <= cz + 1; ++z) {
                auto it = mBuckets.find(key(x, z));
                if (it == mBuckets.end()) {
                    continue;
                }
                for (const Entry* entry : it->second) {
                    if (entry->stamp == stamp) {
                        continue;
                    }
                    entry->stamp = stamp;
                    if ((entry->drawable.flags & mask) == 0) {
                        continue;
                    }
                    auto hit = shapes::intersects(Ray{ray.origin, d}, entry->drawable.shape, maxDistance);
                    if (hit && (!best || *hit < best->distance)) {
                        best = RayHit{&entry->drawable, *hit};
                    }
                }
            }
        }
    }
    return best;
}

} // namespace engine
