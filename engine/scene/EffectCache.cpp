/*
 * Owns the live effects from creation until they finish or leave the scene. `frameStart` completes
 * asynchronous loads and then takes back effects outside a scene, while `update` moves the clocks
 * and tells the ends. An effect's back pointer and index tie it to its slot in the live list, and
 * `remove` clears the pointer.
 */
#include "engine/scene/EffectCache.h"

#include "engine/resource/ResourceCache.h"
#include "engine/scene/Effect.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

EffectCache::~EffectCache() {
    for (const auto& e : mLive) {
        // Holders may keep an effect longer than the cache, so its pointer back must not dangle.
        e->mCache = nullptr;
    }
}

std::shared_ptr<Effect> EffectCache::create(const std::string& path, int playCount, bool async) {
    auto file = mResources.acquire(ResourceKind::Effect, path, !async);
    // Only a file that exists but is no effect description is refused; a missing file still gives
    // an effect, without elements and with duration 0.
    if (file->found && !file->effect) {
        return nullptr;
    }
    auto effect = std::shared_ptr<Effect>(new Effect(std::move(file), playCount));
    effect->mCache = this;
    effect->mCacheIndex = mLive.size();
    mLive.push_back(effect);
    if (async) {
        mLoading.push_back(effect);
    } else {
        effect->completeLoad();
    }
    return effect;
}

void EffectCache::preload(const std::string& path) { mResources.preload(ResourceKind::Effect, path); }

void EffectCache::remove(Effect& effect) {
    if (effect.mCache != this) {
        return;
    }
    const size_t at = effect.mCacheIndex;
    // The last effect fills the gap, so removal takes constant time but changes the order:
    // removing index 1 of 4 moves index 3 to 1.
    if (at + 1 != mLive.size()) {
        mLive[at] = std::move(mLive.back());
        mLive[at]->mCacheIndex = at;
    }
    mLive.pop_back();
    effect.mCache = nullptr;
}

void EffectCache::frameStart() {
    std::vector<std::weak_ptr<Effect>> loading;
    // Effects that a loaded listener creates asynchronously go into the emptied list and wait for
    // the next frame.
    loading.swap(mLoading);
    for (const auto& weak : loading) {
        auto e = weak.lock();
        if (!e || e->mCache != this || e->mLoaded) {
            continue;
        }
        e->completeLoad();
        if (e->mPlayPending) {
            e->start();
        }
        e->mLoadedSignal.emit();
    }
    // Collected first, because `takeBack` removes from the list being walked.
    std::vector<std::shared_ptr<Effect>> cut;
    for (const auto& e : mLive) {
        if (!e->isInScene()) {
            cut.push_back(e);
        }
    }
    for (const auto& e : cut) {
        takeBack(e);
    }
}

void EffectCache::takeBack(const std::shared_ptr<Effect>& effect) {
    if (!effect || effect->mCache != this) {
        return;
    }
    std::shared_ptr<Effect> keep = effect; // alive while it is told
    remove(*keep);
    keep->stop();
    keep->removeFromParent();
    keep->mEnterCache.emit();
}

void EffectCache::update(double dt) {
    mEnded.clear();
    std::vector<std::shared_ptr<Effect>> ended;
    // The buffer is taken out while in use, so a nested update from a listener cannot disturb it;
    // its room is returned at the end.
    ended.swap(mEnded);
    for (const auto& e : mLive) {
        if (e->mPlaying && e->advance(dt) != Effect::Step::None) {
            ended.push_back(e);
        }
    }
    // Told after every clock has moved, so that what a listener does cannot skip a clock.
    for (const auto& e : ended) {
        e->mFinished.emit();
        // The listener may have played the effect again or had it taken back, so its state is
        // checked anew before release.
        if (!e->isLoop() && !e->mPlaying && e->mCache == this) {
            remove(*e);
            mScenes.releaseLater(e);
        }
    }
    ended.clear();
    mEnded.swap(ended);
}

} // namespace engine
