#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Forward.h"
#include "engine/resource/AvatarDescription.h"
#include "engine/resource/EffectDescription.h"
#include "engine/scene/Geometry.h"

namespace engine {

enum class ResourceKind { Avatar, Effect, Imageset, Font, Skeleton };

// A loaded resource file; it stays loaded while anything holds it.
struct Resource {
    ResourceKind kind;
    std::string path;
    bool found = false; // the file is there
    // Effects and skeletal animations: seconds one play lasts. Headless, the file is a JSON
    // object whose "duration" gives it; a missing file or field plays for 0 seconds.
    double duration = 0;
    // Effects: the file's description; none for a missing file and for one that is not an
    // effect description.
    std::shared_ptr<const EffectDescription> effect;
    // Avatars: the file's description; none for a missing file and for one that is not an
    // avatar description.
    std::shared_ptr<const AvatarDescription> avatar;
};

// What happened to resources, in order.
struct ResourceEvent {
    enum class Type { Load, PreloadAnimations, Unload, PreloadImageset, SetDefaultFont };
    Type type;
    ResourceKind kind;
    std::string path;
    bool foreground = false;
    bool operator==(const ResourceEvent&) const = default;
};

// The resource cache: one shared resource per kind and path while someone holds it, the UI
// system's preloaded image sets and default font, and a bounded record of what was loaded,
// preloaded and unloaded. A missing file is logged once and loads as an empty resource.
class ResourceCache {
public:
    static constexpr size_t kDefaultHistory = 1024;

    ResourceCache(const FileSystem& files, Logger& logger) : mFiles(files), mLogger(logger) {}

    // A file whose asynchronous load is pending is loaded at once.
    std::shared_ptr<const Resource> acquire(ResourceKind kind, std::string_view path, bool foreground = false);
    // Starts an asynchronous load: the cache keeps it pending until the next
    // `completePendingLoads` (the start of a frame) and then keeps the file loaded for the rest
    // of the run. Nothing for a file already loaded or pending.
    void preload(ResourceKind kind, std::string_view path);
    bool isPending(ResourceKind kind, std::string_view path) const;
    void completePendingLoads();
    // Whether something holds the resource.
    bool isLoaded(ResourceKind kind, std::string_view path) const;
    size_t loadedCount() const;

    // Kept loaded for the rest of the run.
    void preloadImageset(std::string_view name);
    bool isImagesetPreloaded(std::string_view name) const;
    void setDefaultFont(std::string_view path);
    const std::string& getDefaultFont() const { return mDefaultFont; }

    // The size of an image: a PNG file's from its header, an image-set frame's ("set.frame",
    // as pictures name them) from the set's description file "<set>.imageset", a JSON object
    // {"frames": {"<frame>": [width, height]}}. Nothing for an image that cannot be found,
    // which is logged once as a missing file.
    std::optional<Size> imageSize(std::string_view ref);

    // The loaded and the background-loading resources as CSV files: path, reference count,
    // size in bytes and state, one resource a line after the header. False when the file
    // could not be written.
    bool dumpLoaded(const std::string& file) const;
    bool dumpLoading(const std::string& file) const;

    void record(ResourceEvent e);
    const std::deque<ResourceEvent>& history() const { return mHistory; }
    void clearHistory() { mHistory.clear(); }

private:
    bool exists(std::string_view path);
    void warnMissing(std::string_view path);
    std::optional<Size> pngSize(std::string_view path);
    std::optional<Size> frameSize(std::string_view set, std::string_view frame);
    double durationOf(std::string_view path) const;
    std::shared_ptr<const Resource> load(ResourceKind kind, const std::string& path, bool foreground);

    const FileSystem& mFiles;
    Logger& mLogger;
    std::map<std::pair<ResourceKind, std::string>, std::weak_ptr<const Resource>, std::less<>> mLive;
    std::map<std::string, std::shared_ptr<const Resource>, std::less<>> mImagesets;
    std::set<std::pair<ResourceKind, std::string>> mPending;
    std::map<std::pair<ResourceKind, std::string>, std::shared_ptr<const Resource>> mPreloaded;
    std::string mDefaultFont;
    std::set<std::string, std::less<>> mWarned;
    // The frames of the image sets read so far, by set name.
    std::map<std::string, std::map<std::string, Size, std::less<>>, std::less<>> mFrames;
    std::deque<ResourceEvent> mHistory;
};

} // namespace engine
