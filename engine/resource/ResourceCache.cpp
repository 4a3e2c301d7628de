/*
 * Hands out shared resources through `acquire`, which returns the live object for a kind and path
 * or has `load` read the file again. The live table holds weak references only, so a resource goes
 * away with its last holder, unless a finished preload or a preloaded image set pins it with a
 * strong one. `preload` merely notes a key; `completePendingLoads`, or an earlier `acquire` of the
 * same key, does the reading. Image sizes take a separate path that creates no resource, and
 * loads, image-set preloads and font changes end up in one bounded history.
 */
#include "engine/resource/ResourceCache.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/log/Logger.h"
#include "engine/storage/FileSystem.h"

namespace engine {

bool ResourceCache::exists(std::string_view path) {
    if (mFiles.isResFile(path)) {
        return true;
    }
    warnMissing(path);
    return false;
}

void ResourceCache::warnMissing(std::string_view path) {
    // The insert succeeds only the first time a string is seen, so repeated lookups of the same
    // path or image reference log once in the cache's life.
    if (mWarned.insert(std::string(path)).second) {
        std::string text = "resource file missing: ";
        text += path;
        mLogger.write(1, text);
    }
}

std::optional<Size> ResourceCache::imageSize(std::string_view ref) {
    if (ref.empty()) {
        return std::nullopt;
    }
    // The slash is tested before the dot because a file path such as "ui/a.png" holds both.
    // Without a slash the first dot splits the reference: "hud.btn.ok" is frame "btn.ok" of set
    // "hud".
    if (ref.find('/') != std::string_view::npos) {
        return pngSize(ref);
    }
    size_t dot = ref.find('.');
    if (dot == std::string_view::npos) {
        warnMissing(ref);
        return std::nullopt;
    }
    std::optional<Size> size = frameSize(ref.substr(0, dot), ref.substr(dot + 1));
    if (!size) {
        warnMissing(ref);
    }
    return size;
}

// Width and height are the first fields of the IHDR chunk, which follows the signature.
std::optional<Size> ResourceCache::pngSize(std::string_view path) {
    std::string bytes;
    if (!exists(path) || !mFiles.readRes(path, bytes)) {
        return std::nullopt;
    }
    static constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};
    // 24 bytes cover the signature (8), the chunk length (4), the chunk type (4), the width at 16
    // and the height at 20. The size is tested first, so the reads below stay inside the buffer.
    if (bytes.size() < 24 || std::string_view(bytes).substr(0, 8) != kSignature ||
        std::string_view(bytes).substr(12, 4) != "IHDR") {
        warnMissing(path);
        return std::nullopt;
    }
    // PNG integers are big-endian: bytes 00 00 01 40 give 1 * 256 + 64 = 320. The cast to unsigned
    // char keeps a byte of 0x80 or more from being sign-extended over the higher bits.
    auto word = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) {
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        }
        return static_cast<double>(v);
    };
    return Size{word(16), word(20)};
}

std::optional<Size> ResourceCache::frameSize(std::string_view set, std::string_view frame) {
    auto it = mFrames.find(set);
    // A set's file is read once, on the first request for any of its frames. A missing or
    // malformed file is remembered as an empty table, so it is not read again either.
    if (it == mFrames.end()) {
        std::map<std::string, Size, std::less<>> frames;
        std::string file = std::string(set) + ".imageset";
        std::string text;
        if (mFiles.isResFile(file) && mFiles.readRes(file, text)) {
            // With exceptions turned off, bad JSON gives a discarded value that is not an object,
            // and the table stays empty.
            nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
            auto list = doc.is_object() ? doc.find("frames") : doc.end();
            if (doc.is_object() && list != doc.end() && list->is_object()) {
                for (const auto& [name, size] : list->items()) {
                    if (size.is_array() && size.size() == 2 && size[0].is_number() && size[1].is_number()) {
                        frames.emplace(name, Size{size[0].get<double>(), size[1].get<double>()});
                    }
                }
            }
        }
        it = mFrames.emplace(std::string(set), std::move(frames)).first;
    }
    auto f = it->second.find(frame);
    return f == it->second.end() ? std::nullopt : std::optional<Size>(f->second);
}

std::shared_ptr<const Resource> ResourceCache::acquire(ResourceKind kind, std::string_view path, bool foreground) {
    auto key = std::make_pair(kind, std::string(path));
    if (auto it = mLive.find(key); it != mLive.end()) {
        // An entry may outlive its resource; when the lock fails, the file is loaded anew and
        // `load` overwrites the stale entry.
        if (auto live = it->second.lock()) {
            return live;
        }
    }
    auto r = load(kind, key.second, foreground);
    // Taking a pending resource early also fulfils its preload: the key leaves the pending set and
    // the strong reference keeps the resource loaded after the caller lets go.
    if (mPending.erase(key) != 0) {
        mPreloaded[key] = r;
    }
    return r;
}

std::shared_ptr<const Resource> ResourceCache::load(ResourceKind kind, const std::string& path, bool foreground) {
    // A missing file still gives a non-null resource with `found` false, and it is cached and
    // recorded like any other.
    bool found = exists(path);
    Resource r{kind, path, found, 0, nullptr, nullptr};
    if (found && kind == ResourceKind::Skeleton) {
        r.duration = durationOf(path);
    } else if (found && kind == ResourceKind::Avatar) {
        std::string text;
        if (mFiles.readRes(path, text)) {
            if (auto d = AvatarDescription::parse(text)) {
                r.avatar = std::make_shared<const AvatarDescription>(std::move(*d));
            }
        }
    } else if (found && kind == ResourceKind::Effect) {
        std::string text;
        if (mFiles.readRes(path, text)) {
            if (auto d = EffectDescription::parse(text)) {
                // The duration is copied out before the description is moved into its shared
                // object.
                r.duration = d->duration;
                r.effect = std::make_shared<const EffectDescription>(std::move(*d));
            }
        }
    }
    auto shared = std::make_shared<const Resource>(std::move(r));
    mLive[std::make_pair(kind, path)] = shared;
    record({ResourceEvent::Type::Load, kind, path, foreground});
    return shared;
}

void ResourceCache::preload(ResourceKind kind, std::string_view path) {
    // A resource that is already live is not pinned by this call; it still goes away with its last
    // holder.
    if (isLoaded(kind, path)) {
        return;
    }
    mPending.emplace(kind, std::string(path));
}

bool ResourceCache::isPending(ResourceKind kind, std::string_view path) const {
    return mPending.count(std::make_pair(kind, std::string(path))) != 0;
}

void ResourceCache::completePendingLoads() {
    std::set<std::pair<ResourceKind, std::string>> pending;
    // The set is emptied before the loop because `acquire` erases from `mPending`, which would
    // invalidate the iteration. The strong reference is therefore stored here, not in `acquire`.
    pending.swap(mPending);
    for (const auto& key : pending) {
        mPreloaded[key] = acquire(key.first, key.second);
    }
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
    // A missing, non-numeric, zero or negative duration all come out as 0.
    return it != doc.end() && it->is_number() && it->get<double>() > 0 ? it->get<double>() : 0;
}

bool ResourceCache::isLoaded(ResourceKind kind, std::string_view path) const {
    auto it = mLive.find(std::make_pair(kind, std::string(path)));
    // Expired entries stay in the map, so finding the key does not prove that the resource is
    // loaded.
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
    // Recorded on every call, even when the set was already held and nothing was acquired.
    record({ResourceEvent::Type::PreloadImageset, ResourceKind::Imageset, std::string(name)});
}

bool ResourceCache::isImagesetPreloaded(std::string_view name) const { return mImagesets.count(name) != 0; }

void ResourceCache::setDefaultFont(std::string_view path) {
    // Called only for its warning; the path becomes the default font whether or not the file is
    // there.
    exists(path);
    mDefaultFont = std::string(path);
    record({ResourceEvent::Type::SetDefaultFont, ResourceKind::Font, mDefaultFont});
}

void ResourceCache::record(ResourceEvent e) {
    // Entries are added one at a time, so dropping the oldest at the limit keeps the history at
    // 1024 or fewer.
    if (mHistory.size() == kDefaultHistory) {
        mHistory.pop_front();
    }
    mHistory.push_back(std::move(e));
}

namespace {

uintmax_t sizeOf(const FileSystem& files, const std::string& path) {
    const std::string full = files.resolveRes(path);
    std::error_code ec;
    const uintmax_t size = full.empty() ? 0 : std::filesystem::file_size(full, ec);
    // On failure `file_size` returns the largest value of its type, so the error code decides and
    // the size reads as 0.
    return ec ? 0 : size;
}

bool writeDump(const FileSystem& files, const std::string& file, const std::string& text) {
    const std::string full = files.resolveWritable(file);
    if (full.empty()) {
        return false;
    }
    std::ofstream out(full, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out);
}

constexpr const char* kDumpHeader = "path, reference count, size, state\n";

} // namespace

bool ResourceCache::dumpLoaded(const std::string& file) const {
    std::string text = kDumpHeader;
    for (const auto& [key, weak] : mLive) {
        // The count is read without locking, so the dump does not count itself. It does include
        // the cache's own references for preloads and image sets.
        const long refs = weak.use_count();
        if (refs == 0) {
            continue;
        }
        text += key.second + ", " + std::to_string(refs) + ", " + std::to_string(sizeOf(mFiles, key.second)) +
                ", loaded\n";
    }
    return writeDump(mFiles, file, text);
}

bool ResourceCache::dumpLoading(const std::string& file) const {
    std::string text = kDumpHeader;
    for (const auto& key : mPending) {
        // A pending file has no resource object yet, hence the fixed count of 0.
        text += key.second + ", 0, " + std::to_string(sizeOf(mFiles, key.second)) + ", loading\n";
    }
    return writeDump(mFiles, file, text);
}

} // namespace engine
