#pragma once
#include <cstdint>
#include <string>

#include "core/common/EventName.h"
#include "engine/math/Vector3.h"
#include "game/effect/EffectHandle.h"

class NormalEffect;

// What EFFECT_PLAY_COMPLETE carries: the wrapper whose effect has played.
struct EffectPlayCompleteRecord {
    EffectHandle<NormalEffect> target;
};

// A scene effect asked for by another feature: the effect of the table's id at a point of the
// scene, kept under the key until it is removed by that key.
struct SceneEffectRequest {
    std::string id;
    int64_t effectId = 0;
    engine::Vector3 pos;
};

namespace Event {

// A once-playing effect has finished; sent on the wrapper itself, not on the bus.
inline constexpr EventName<EffectPlayCompleteRecord> EFFECT_PLAY_COMPLETE{"EFFECT_PLAY_COMPLETE"};
// Global: places a scene effect under its key (one already there under the key goes first).
inline constexpr EventName<SceneEffectRequest> REQUEST_ADD_CSCENE_EFFECT{"REQUEST_ADD_CSCENE_EFFECT"};
// Global: removes the scene effect of the key; an unknown key changes nothing.
inline constexpr EventName<std::string> REQUEST_REMOVE_CSCENE_EFFECT{"REQUEST_REMOVE_CSCENE_EFFECT"};

} // namespace Event
