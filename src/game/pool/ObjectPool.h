#pragma once
#include <string_view>
#include <cstddef>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/common/ScriptError.h"

// The process-wide pool of reusable objects, one free list per class. `getObject` hands out a
// free instance of the class or makes a new one (its constructor runs only then); the caller
// sets it up for its next use. `freeObject` takes an instance back; giving back one that is
// already free changes nothing, so the pool never holds an object twice. The pool owns every
// object it made, and they go with it.
class ObjectPool {
public:
    static constexpr std::string_view kModuleName = "ObjectPool";
    ObjectPool() = default;
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;
    ~ObjectPool();

    template <class T>
    T& getObject() {
        Bucket& b = mBuckets[std::type_index(typeid(T))];
        if (!b.free.empty()) {
            size_t at = b.free.back();
            b.free.pop_back();
            b.entries[at].free = false;
            return *static_cast<T*>(b.entries[at].object.get());
        }
        Owned owned(new T(), [](void* p) { delete static_cast<T*>(p); });
        T* object = static_cast<T*>(owned.get());
        b.index.emplace(owned.get(), b.entries.size());
        b.entries.push_back(Entry{std::move(owned), false});
        return *object;
    }

    template <class T>
    void freeObject(T& object) {
        release(typeid(T), &object);
    }

    // Instances of the class that the pool made, and those of them waiting to be handed out.
    template <class T>
    size_t createdCount() const {
        const Bucket* b = bucketOf(std::type_index(typeid(T)));
        return b ? b->entries.size() : 0;
    }
    // Logs, per class, the instances made and those free.
    void collect() const;

    template <class T>
    size_t freeCount() const {
        const Bucket* b = bucketOf(std::type_index(typeid(T)));
        return b ? b->free.size() : 0;
    }

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        Owned object;
        bool free;
    };
    struct Bucket {
        std::vector<Entry> entries;
        std::vector<size_t> free; // positions in `entries`, the last freed at the back
        std::unordered_map<const void*, size_t> index;
    };

    void release(const std::type_info& type, const void* object);
    const Bucket* bucketOf(std::type_index type) const;

    std::unordered_map<std::type_index, Bucket> mBuckets;
};
