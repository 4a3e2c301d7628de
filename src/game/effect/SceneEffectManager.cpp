/*
 * Plays scene effects from files on a delayed, repeating schedule, and keeps a second set of
 * effects under string keys. For the first, createEffect arms a timer, onDelayPlay starts the
 * effect and onFinished arms the next timer, with one map entry per effect carrying the state
 * round this loop. Effects are held weakly there, so an entry can outlive its effect. The keyed
 * set is driven by bus events and holds handles to pooled wrappers made by EffectManager.
 */
#include "game/effect/SceneEffectManager.h"

#include <vector>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Effect.h"
#include "engine/scene/Scene.h"
#include "game/effect/EffectEvents.h"
#include "game/effect/EffectManager.h"
#include "game/effect/NormalEffect.h"
#include "game/scene/SceneEvents.h"

SceneEffectManager::~SceneEffectManager() = default;

Timer& SceneEffectManager::timer() const { return mCtx.game().timer(); }

void SceneEffectManager::createEffect(const std::string& path, const std::shared_ptr<engine::Node>& parent, bool,
                                      double delayStartTime, double delayRepeatTime) {
    auto effect = mCtx.modules().get<EffectManager>().createEffect(path, parent, false);
    // Only two zeros skip the timer, and such an effect gets no entry here. With a start of 2, a
    // pause of 5 and a file lasting 1 second, it plays at second 2, finishes at 3 and plays again
    // at 8.
    if (delayStartTime == 0 && delayRepeatTime == 0) {
        effect->play();
        return;
    }
    const Key key = effect.get();
    Entry& entry = mDelayPlayEffectTimers[key];
    // The map may still hold an entry of a dead effect whose address has been used again; its
    // timer is stopped before the id is overwritten and lost.
    cancel(entry);
    entry.effect = effect;
    entry.repeat = delayRepeatTime;
    entry.timerId = timer().delayCallback(
        delayStartTime, [key](SceneEffectManager& self) { self.onDelayPlay(key); }, this);
}

void SceneEffectManager::cancel(Entry& entry) {
    if (entry.timerId != 0) {
        timer().stopDelayCallback(entry.timerId);
        entry.timerId = 0;
    }
}

void SceneEffectManager::onDelayPlay(Key key) {
    auto it = mDelayPlayEffectTimers.find(key);
    if (it == mDelayPlayEffectTimers.end()) {
        return;
    }
    Entry& entry = it->second;
    entry.timerId = 0;
    auto effect = entry.effect.lock();
    // The effect died while the timer ran, and no finish will come to continue the loop, so the
    // entry ends here.
    if (!effect || effect.get() != key) {
        mDelayPlayEffectTimers.erase(it);
        return;
    }
    effect->play();
    // The connection lasts over the replays; connecting on each start would run onFinished several
    // times per finish.
    if (!entry.finished.connected()) {
        entry.finished = effect->onFinished([this, key] { onFinished(key); });
    }
}

void SceneEffectManager::onFinished(Key key) {
    auto it = mDelayPlayEffectTimers.find(key);
    auto effect = it == mDelayPlayEffectTimers.end() ? nullptr : it->second.effect.lock();
    if (!effect) {
        return;
    }
    Entry& entry = it->second;
    effect->stop();
    cancel(entry);
    entry.timerId = timer().delayCallback(
        entry.repeat, [key](SceneEffectManager& self) { self.onDelayPlay(key); }, this);
}

// Looks at direct children only; an empty path matches every effect among them.
void SceneEffectManager::removeEffectFromParent(const std::shared_ptr<engine::Node>& parent, std::string_view path) {
    if (!parent) {
        return;
    }
    // Collected first, because removing a child while walking the parent's list would change that
    // list under the loop.
    std::vector<std::shared_ptr<engine::Effect>> found;
    for (const auto& child : parent->getChildren()) {
        if (child->targetKind() != engine::ActionTarget::Kind::Effect) {
            continue;
        }
        auto effect = std::static_pointer_cast<engine::Effect>(child);
        if (path.empty() || effect->getResName() == path) {
            found.push_back(effect);
        }
    }
    for (const auto& effect : found) {
        auto it = mDelayPlayEffectTimers.find(effect.get());
        if (it != mDelayPlayEffectTimers.end()) {
            cancel(it->second);
            // Erasing the entry also drops its finish connection, so no replay can be armed for
            // the removed effect.
            mDelayPlayEffectTimers.erase(it);
        }
        effect->disconnectAll();
        if (effect->getParent()) {
            effect->removeFromParent();
        }
    }
}

size_t SceneEffectManager::pendingCount() const {
    size_t n = 0;
    for (const auto& [key, entry] : mDelayPlayEffectTimers) {
        // An effect that is playing has an entry but no timer, so it is not counted.
        n += entry.timerId != 0 ? 1 : 0;
    }
    return n;
}

void SceneEffectManager::listenRequests() {
    GlobalEventSet& bus = mCtx.globalEvents();
    bus.addEventListener<&SceneEffectManager::addKeyedEffect>(Event::REQUEST_ADD_CSCENE_EFFECT, this);
    bus.addEventListener<&SceneEffectManager::removeKeyedEffect>(Event::REQUEST_REMOVE_CSCENE_EFFECT, this);
    // A keyed effect belongs to the scene it was placed in.
    bus.addEventListener<&SceneEffectManager::removeAllKeyedEffects>(Event::LEAVE_SCENE, this);
}

void SceneEffectManager::addKeyedEffect(const SceneEffectRequest& request) {
    // emplace keeps an existing entry, so the old effect must leave the key first. It goes even
    // when there is no scene to place the new one in.
    removeKeyedEffect(request.id);
    const std::shared_ptr<engine::Scene>& scene = mCtx.game().getScene();
    if (!scene) {
        return;
    }
    EffectHandle<NormalEffect> effect = mCtx.modules().get<EffectManager>().play(request.effectId, scene->getRoot());
    if (!effect) {
        return;
    }
    effect.setPosition(request.pos);
    mKeyed.emplace(request.id, effect);
}

void SceneEffectManager::removeKeyedEffect(const std::string& id) {
    auto it = mKeyed.find(id);
    if (it == mKeyed.end()) {
        return;
    }
    it->second.stop();
    mKeyed.erase(it);
}

void SceneEffectManager::removeAllKeyedEffects() {
    for (auto& [id, effect] : mKeyed) {
        effect.stop();
    }
    mKeyed.clear();
}

// An effect that ends by itself leaves its handle in the map until the key is removed or replaced;
// the handle is tested here so that callers get an empty one instead.
EffectHandle<NormalEffect> SceneEffectManager::getKeyedEffect(std::string_view id) const {
    auto it = mKeyed.find(id);
    return it == mKeyed.end() || !it->second ? EffectHandle<NormalEffect>() : it->second;
}
