#include "engine/resource/Avatar.h"

namespace engine {

void Avatar::load(const std::string& path, bool foreground) {
    mPath = path;
    mAnimations = false;
    mResource = mCache.acquire(ResourceKind::Avatar, path, foreground);
}

void Avatar::preloadAnimations() {
    if (!mResource) {
        return;
    }
    mAnimations = true;
    mCache.record({ResourceEvent::Type::PreloadAnimations, ResourceKind::Avatar, mPath});
}

void Avatar::unload() {
    if (!mResource) {
        return;
    }
    mResource.reset();
    mAnimations = false;
    mCache.record({ResourceEvent::Type::Unload, ResourceKind::Avatar, mPath});
}

} // namespace engine
