#pragma once
#include <memory>
#include <string>

#include "engine/resource/ResourceCache.h"

namespace engine {

// A preload effect: loads an effect file and holds it loaded, without showing anything.
class PreloadEffect {
public:
    using Ptr = std::shared_ptr<PreloadEffect>;
    static Ptr create(ResourceCache& cache) { return std::make_shared<PreloadEffect>(cache); }
    explicit PreloadEffect(ResourceCache& cache) : mCache(cache) {}

    void load(const std::string& path);
    bool isLoaded() const { return mResource != nullptr; }
    const std::string& getPath() const { return mPath; }

private:
    ResourceCache& mCache;
    std::shared_ptr<const Resource> mResource;
    std::string mPath;
};

} // namespace engine
