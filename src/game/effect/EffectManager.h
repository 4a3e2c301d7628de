#pragma once
#include <string_view>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "game/effect/EffectBaseVo.h"

class NormalEffect;

// The effect layer's factory, as far as it is used so far: the records of the `effect`
// table by effect id, read whole on the first request; engine effects by id or by path; and
// the pooled wrappers users hold.
class EffectManager {
public:
    static constexpr std::string_view kModuleName = "EffectManager";
    EffectManager();
    ~EffectManager();
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    // Nothing for an id the table lacks.
    const EffectBaseVo* getEffectBaseVo(int64_t id);

    // A pooled wrapper of a new effect of the id under the parent, playing.
    std::shared_ptr<NormalEffect> play(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async = true);
    // The same, created but stopped.
    std::shared_ptr<NormalEffect> createNormalEffect(int64_t id, const std::shared_ptr<engine::Node>& parent,
                                                     bool async = true);
    // An engine effect of the id's row under the parent; a missing row or parent is an error.
    std::shared_ptr<engine::Effect> createEffectCache(int64_t id, const std::shared_ptr<engine::Node>& parent,
                                                      bool async = true);
    // An engine effect of the file under the parent: played once and released (auto-dispose)
    // or looping.
    std::shared_ptr<engine::Effect> createEffect(const std::string& path, const std::shared_ptr<engine::Node>& parent,
                                                 bool autoDispose, bool async = true);

    // The pool takes a released wrapper back.
    void freeObject(NormalEffect* effect);
    size_t pooledCount() const { return mFree.size(); }
    size_t inUseCount() const { return mInUse.size(); }

private:
    void parseConfig();

    std::unordered_map<int64_t, EffectBaseVo> mConfigDic;
    bool mParsed = false;
    std::vector<std::shared_ptr<NormalEffect>> mFree;
    std::vector<std::shared_ptr<NormalEffect>> mInUse;
};
