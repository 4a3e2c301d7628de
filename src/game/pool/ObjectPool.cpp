/*
 * Takes objects back into their class's free list and reports on the buckets. Entries are not
 * removed before the pool is destroyed, so the positions held in index and free stay valid.
 */
#include "game/pool/ObjectPool.h"

#include "core/common/ClassName.h"
#include "core/utils/LogUtil.h"

#include <string>

ObjectPool::~ObjectPool() {
    // An object's destructor may still look at the pool; it is whole until every object is gone.
    for (auto& [type, bucket] : mBuckets) {
        bucket.entries.clear();
    }
}

void ObjectPool::release(const std::type_info& type, const void* object) {
    auto b = mBuckets.find(std::type_index(type));
    // The bucket is chosen by the static type given to freeObject, so an object must be returned
    // as the class it was made as, not through a base reference.
    const bool ours = b != mBuckets.end() && b->second.index.count(object) != 0;
    GAME_ASSERT(ours, "ObjectPool: an object of " + className(type) + " the pool did not make");
    Bucket& bucket = b->second;
    size_t at = bucket.index.at(object);
    if (bucket.entries[at].free) {
        return;
    }
    bucket.entries[at].free = true;
    // The last one freed is handed out first.
    bucket.free.push_back(at);
}

const ObjectPool::Bucket* ObjectPool::bucketOf(std::type_index type) const {
    auto it = mBuckets.find(type);
    return it == mBuckets.end() ? nullptr : &it->second;
}

void ObjectPool::collect() const {
    log_info("ObjectPool collect:", mBuckets.size(), "classes");
    for (const auto& [type, bucket] : mBuckets) {
        log_info(std::string(type.name()), "created", bucket.entries.size(), "free", bucket.free.size());
    }
}
