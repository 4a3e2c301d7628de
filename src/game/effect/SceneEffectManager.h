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

class Livething;

// Scene effects by path that start after a delay and, after every finish of their file, play
// again after a pause. Made by its user; what it starts goes with the effects, and a pending
// start or replay goes with the effect's removal through this class.
class SceneEffectManager : public Lifetime {
public:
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
};
