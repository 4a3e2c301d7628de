#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/effect/EffectHandle.h"
#include "game/fight/players/BaseHitPlayer.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/fight/players/PetBaseHitPlayer.h"

class FightEffect;
class LivethingVo;
namespace engine {
class Node;
}

// The hit patterns of the pets' skills, each written once: a member calls the one its skill
// shows from its `execute`. `B` is the member's base (`BaseHitPlayer` for the homing bolts,
// `PetBaseHitPlayer` for the others). Every timed step runs only while the player still plays
// its cast, and a display that cannot show its bolt, link or mark shows the hit at once, so
// every member ends in `showHit` and its reset, also when no target of the list is there.
template <class B>
class PetHitKit : public PlayerKit<B> {
public:
    using PlayerKit<B>::PlayerKit;

protected:
    // Homing bolt to each target: for every present target, after `launchDelayMs` a bolt of
    // `effectId()` from the caster's fire node that follows the target at `Bomb` speed.
    void homingBolts(int64_t launchDelayMs, std::function<int64_t()> effectId);
    // Bolt to each target: after `mDelay` a bolt of `mFlyEffectId` from the fire node to each
    // present target's chest as it stands then, at `mFlySpeed`, scaled as the caster when asked.
    void boltsToEach(bool scaled);
    // Bolt to the first target: the same bolt to the first present target only.
    void boltToFirst(bool scaled);
    // Link to the first target: after `mDelay` (also 0 waits for the next timer update) the
    // link `mFlyEffectId` on the fire node, its end "hit_body" following the target's chest;
    // then the hit. The link ends on its own or at the layer's forced stop.
    void linkFirstTarget();
    // Ground mark: after `mDelay`, `mHitEffectId` once at the first present target's feet, then
    // the hit.
    void markFirstTarget();

    // Each arrival shows the whole hit (later ones find the texts shown).
    void onArrival();

private:
    // The first entry of the hurt list, in order, whose target record is in the scene.
    LivethingVo* firstPresentTarget();
    // After `delayMs` (through the timer also for 0): the hit at once when no target of the list
    // is there, otherwise `step` on the first present one.
    void onFirstTargetAfter(int64_t delayMs, std::function<void(LivethingVo&)> step);
    // `step` on every present target; the hit at once when none is.
    void onEachTarget(const std::function<void(LivethingVo&)>& step);
    Livething* actorOf(const LivethingVo& vo);

    void homingBoltTo(LivethingVo& targetVo, int64_t launchDelayMs, const std::function<int64_t()>& effectId);
    void boltTo(LivethingVo& targetVo, bool scaled);
    void linkTo(LivethingVo& targetVo);
    void markOn(LivethingVo& targetVo);
};
