/*
 * Takes an effect from the cache and holds it until the next load replaces it.
 */
#include "engine/resource/PreloadEffect.h"

namespace engine {

void PreloadEffect::load(const std::string& path) {
    mPath = path;
    mResource = mCache.acquire(ResourceKind::Effect, path);
}

} // namespace engine
