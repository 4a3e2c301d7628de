#pragma once
#include <memory>
#include <string>

#include "engine/resource/ResourceCache.h"

namespace engine {

// An avatar object: loads an avatar file through the resource cache, which keeps it loaded
// while the avatar holds it, and can preload its animations.
class Avatar {
public:
    using Ptr = std::shared_ptr<Avatar>;
    static Ptr create(ResourceCache& cache) { return std::make_shared<Avatar>(cache); }
    explicit Avatar(ResourceCache& cache) : mCache(cache) {}

    void setMipmapping(bool on) { mMipmapping = on; }
    bool getMipmapping() const { return mMipmapping; }
    // In the foreground the load completes before the call returns.
    void load(const std::string& path, bool foreground);
    void preloadAnimations();
    bool animationsPreloaded() const { return mAnimations; }
    void unload();

    bool isLoaded() const { return mResource != nullptr; }
    const std::string& getPath() const { return mPath; }

private:
    ResourceCache& mCache;
    std::shared_ptr<const Resource> mResource;
    std::string mPath;
    bool mMipmapping = false;
    bool mAnimations = false;
};

} // namespace engine
