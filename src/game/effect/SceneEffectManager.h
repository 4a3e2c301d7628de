#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "core/Forward.h"
#include "core/common/Lifetime.h"
#include "engine/Forward.h"
#include "engine/ui/Connection.h"
#include "game/effect/EffectHandle.h"

class Livething;
class NormalEffect;
struct SceneEffectRequest;

// Scene effects by path that start after a delay and, after every finish of their file, play
// again after a pause. Made by its user; what it starts goes with the effects, and a pending
// start or replay goes with the effect's removal through this class. The published instance
// also keeps the keyed scene effects that features ask for on the bus; they go when the scene
// is left.
class SceneEffectManager : public Lifetime {
public:
    static constexpr std::string_view kModuleName = "SceneEffectManager";
    explicit SceneEffectManager(AppContext& ctx) : mCtx(ctx) {}
    ~SceneEffectManager();
    SceneEffectManager(const SceneEffectManager&) = delete;
    SceneEffectManager& operator=(const SceneEffectManager&) = delete;

    void active(Livething*) {}
    void deactive() {}
    // A looping effect of the file under the parent, started after `delayStartTime` seconds
    // and again `delayRepeatTime` seconds after each finish; both 0 starts it at once. The
    // auto-dispose argument is not used.
    void createEffect(const std::string& path, const std::shared_ptr<engine::Node>& parent, bool autoDispose,
                      double delayStartTime, double delayRepeatTime);
    // As EffectManager's, cancelling the pending start or replay of each effect removed.
    void removeEffectFromParent(const std::shared_ptr<engine::Node>& parent, std::string_view path = {});

    // Effects with a pending start or replay.
    size_t pendingCount() const;

    // Hears REQUEST_ADD_CSCENE_EFFECT, REQUEST_REMOVE_CSCENE_EFFECT and the scene's leaving.
    void listenRequests();
    // The effect of the id at the point under the scene's root, under the key; an id the table
    // lacks places nothing (and drops what the key held).
    void addKeyedEffect(const SceneEffectRequest& request);
    void removeKeyedEffect(const std::string& id);
    void removeAllKeyedEffects();
    // The effect under the key while it lives.
    EffectHandle<NormalEffect> getKeyedEffect(std::string_view id) const;
    size_t keyedCount() const { return mKeyed.size(); }

private:
    struct Entry {
        std::weak_ptr<engine::Effect> effect;
        int64_t timerId = 0;
        double repeat = 0;
        engine::ScopedConnection finished;
    };
    // Keyed by the effect node's identity; the weak reference tells a stale key.
    using Key = const engine::Effect*;

    void onDelayPlay(Key key);
    void onFinished(Key key);
    void cancel(Entry& entry);
    Timer& timer() const;

    AppContext& mCtx;
    std::map<Key, Entry> mDelayPlayEffectTimers;
    std::map<std::string, EffectHandle<NormalEffect>, std::less<>> mKeyed;
};
