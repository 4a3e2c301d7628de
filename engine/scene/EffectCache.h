#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"

namespace engine {

// The engine's effect cache: it makes the scene effects and holds each until it takes it back
// or the effect has finished. Once a frame it completes the asynchronous loads of the frame
// before (before the game's begin-frame callback) and takes back every effect whose chain of
// parents no longer reaches a scene root; it runs the play clocks with the actions.
class EffectCache {
public:
    EffectCache(ResourceCache& resources, SceneSystem& scenes) : mResources(resources), mScenes(scenes) {}
    ~EffectCache();
    EffectCache(const EffectCache&) = delete;
    EffectCache& operator=(const EffectCache&) = delete;

    // A stopped effect of the file, playing once (play count 1) or looping (0); null when the
    // file is there but is not an effect description. A missing file makes an empty effect.
    std::shared_ptr<Effect> create(const std::string& path, int playCount, bool async);
    // Loads the file asynchronously without making an effect.
    void preload(const std::string& path);

    // The start of a frame.
    void frameStart();
    // The play clocks, by the frame time.
    void update(double dt);
    // Takes the effect back now: stopped, out of its parent, then told.
    void takeBack(const std::shared_ptr<Effect>& effect);

    size_t liveCount() const { return mLive.size(); }
    size_t loadingCount() const { return mLoading.size(); }

private:
    void remove(Effect& effect);

    ResourceCache& mResources;
    SceneSystem& mScenes;
    std::vector<std::shared_ptr<Effect>> mLive;
    std::vector<std::weak_ptr<Effect>> mLoading;
    std::vector<std::shared_ptr<Effect>> mEnded; // kept for its capacity
};

} // namespace engine
