#pragma once
#include "core/common/EventName.h"
#include "game/effect/EffectHandle.h"

class NormalEffect;

// What EFFECT_PLAY_COMPLETE carries: the wrapper whose effect has played.
struct EffectPlayCompleteRecord {
    EffectHandle<NormalEffect> target;
};

// The effect layer's events. They are sent on the wrapper itself, not on the bus.
namespace Event {

// A once-playing effect has finished.
inline constexpr EventName<EffectPlayCompleteRecord> EFFECT_PLAY_COMPLETE{"EFFECT_PLAY_COMPLETE"};

} // namespace Event
