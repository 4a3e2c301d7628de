#include "engine/resource/ResourceCache.h"

#include <nlohmann/json.hpp>

#include "engine/log/Logger.h"
#include "engine/storage/FileSystem.h"

namespace engine {

bool ResourceCache::exists(std::string_view path) {
    if (mFiles.isResFile(path)) {
        return true;
    }
    if (mWarned.insert(std::string(path)).second) {
        std::string text = "resource file missing: ";
        text += path;
        mLogger.write(1, text);
    }
    return false;
}

std::shared_ptr<const Resource> ResourceCache::acquire(ResourceKind kind, std::string_view path, bool foreground) {
    auto key = std::make_pair(kind, std::string(path));
    if (auto it = mLive.find(key); it != mLive.end()) {
        if (auto live = it->second.lock()) {
            return live;
        }
    }
    bool found = exists(path);
    bool timed = kind == ResourceKind::Effect || kind == ResourceKind::Skeleton;
    auto r = std::make_shared<const Resource>(Resource{kind, key.second, found, found && timed ? durationOf(path) : 0});
    mLive[key] = r;
    record({ResourceEvent::Type::Load, kind, key.second, foreground});
    return r;
}

double ResourceCache::durationOf(std::string_view path) const {
    std::string text;
    if (!mFiles.readRes(path, text)) {
        return 0;
    }
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        return 0;
    }
    auto it = doc.find("duration");
    return it != doc.end() && it->is_number() && it->get<double>() > 0 ? it->get<double>() : 0;
}

bool ResourceCache::isLoaded(ResourceKind kind, std::string_view path) const {
    auto it = mLive.find(std::make_pair(kind, std::string(path)));
    return it != mLive.end() && !it->second.expired();
}

size_t ResourceCache::loadedCount() const {
    size_t n = 0;
    for (const auto& [key, r] : mLive) {
        n += r.expired() ? 0 : 1;
    }
    return n;
}

void ResourceCache::preloadImageset(std::string_view name) {
    if (!mImagesets.count(name)) {
        mImagesets.emplace(std::string(name), acquire(ResourceKind::Imageset, name));
    }
    record({ResourceEvent::Type::PreloadImageset, ResourceKind::Imageset, std::string(name)});
}

bool ResourceCache::isImagesetPreloaded(std::string_view name) const { return mImagesets.count(name) != 0; }

void ResourceCache::setDefaultFont(std::string_view path) {
    exists(path);
    mDefaultFont = std::string(path);
    record({ResourceEvent::Type::SetDefaultFont, ResourceKind::Font, mDefaultFont});
}

void ResourceCache::record(ResourceEvent e) {
    if (mHistory.size() == kDefaultHistory) {
        mHistory.pop_front();
    }
    mHistory.push_back(std::move(e));
}

} // namespace engine
