#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/Forward.h"
#include "engine/Forward.h"
#include "game/effect/EffectBaseVo.h"
#include "game/effect/IEffectSource.h"
#include "game/effect/NormalEffect.h"

// The effect layer's factory: the records of the `effect` table by effect id, read whole on
// the first request; engine effects by id or by path, through the downloadable-package check;
// asynchronous preloads; removal of effects from a node; and the pooled wrappers users hold.
class EffectManager : public IEffectSource {
public:
    static constexpr std::string_view kModuleName = "EffectManager";
    // What is made in place of a resource whose package has not arrived.
    static constexpr const char* kEmptyEffect = "effect/bin/common/empty.effect";

    explicit EffectManager(AppContext& ctx) : mCtx(ctx) {}
    EffectManager(const EffectManager&) = delete;
    EffectManager& operator=(const EffectManager&) = delete;

    // Nothing for an id the table lacks.
    const EffectBaseVo* getEffectBaseVo(int64_t id) override;

    // A pooled wrapper of a new effect of the id under the parent, playing; an empty handle
    // for an id the table lacks.
    NormalEffectHandle play(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async = true);
    // The same, created but stopped.
    NormalEffectHandle createNormalEffect(int64_t id, const std::shared_ptr<engine::Node>& parent, bool async = true);
    // An engine effect of the id's row under the parent; a missing row or parent is an error.
    std::shared_ptr<engine::Effect> createEffectCache(int64_t id, const std::shared_ptr<engine::Node>& parent,
                                                      bool async = true) override;
    // An engine effect of the file under the parent: played once and released (auto-dispose)
    // or looping; reset to the state every user expects. A file the engine cannot make an
    // effect of is an error.
    std::shared_ptr<engine::Effect> createEffect(const std::string& path, const std::shared_ptr<engine::Node>& parent,
                                                 bool autoDispose, bool async = true);
    // Loads the row's file asynchronously without making an effect; a missing row is an error.
    void preloadEffect(int64_t id);
    // Takes the effects of that file (of every file, for an empty path) out of the node's
    // direct children.
    static void removeEffectFromParent(const std::shared_ptr<engine::Node>& parent, std::string_view path = {});

    // NormalEffect objects created now (a diagnostic count; fight effects are not counted).
    int effectCount() const { return mEffectCount; }
    void countEffect(int delta) override { mEffectCount += delta; }

private:
    void parseConfig();

    AppContext& mCtx;
    std::unordered_map<int64_t, EffectBaseVo> mConfigDic;
    bool mParsed = false;
    int mEffectCount = 0;
};
