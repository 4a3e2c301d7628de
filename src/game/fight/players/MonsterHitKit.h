#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Vector3.h"
#include "game/effect/EffectHandle.h"
#include "game/fight/players/MonsterShotHitPlayer.h"

class FightEffect;
class Livething;
namespace engine {
class Node;
}

// The hit patterns of the monsters' shots, each written once: a member calls the one its skill
// shows from its `showEffect`. `B` is the member's base (`MonsterShotHitPlayer`, or a base
// derived from it), which holds the delay, the projectile, its speed and the fire node. Every
// fallback shows the hit at once, never later, and every arrival is guarded: one of an earlier
// play does nothing.
template <class B>
class MonsterHitKit : public B {
public:
    using B::B;

    // How a homing shot flies and ends: its speed, how long it stays after its arrival (ms) and
    // whether it fades out over half a second meanwhile.
    struct ShotStyle {
        double speed = 0;
        int64_t lingerMs = 0;
        bool fade = false;
    };

protected:
    // One homing shot from the fire node to each target of the hurt list: an entry without a
    // record is skipped, one whose target or caster is not there (or without a fire node or a
    // projectile) shows the hit at once; no entry with a record asks for the reset.
    void shotsToEach(const ShotStyle& style);
    // One homing shot at the main target; without the caster or that target only the reset.
    void chargedShot();
    // One throw to the skill point, then the landing effect `mHitEffectId` there; without the
    // caster only the reset.
    void thrownShot();
    // The same throw and landing effect; without the caster the hit at once, no landing effect.
    void bombShot();
    // One throw per target of the hurt list, all to the skill point, with the tests of
    // `shotsToEach`; no landing effect.
    void lobbedToPoint();

private:
    void throwToPoint(bool hitWithoutCaster);
    // `shoot(caster, target)` for every entry whose target and caster are there.
    void onEachTarget(const std::function<void(Livething& caster, Livething& target)>& shoot);
    void homingShot(const std::shared_ptr<engine::Node>& fire, Livething& target, const ShotStyle& style);
    // A throw to the point; `landed()` runs on the landing, at once without a projectile.
    void throwTo(const std::shared_ptr<engine::Node>& fire, const engine::Vector3& point,
                 std::function<void(bool flew)> landed);
    void showHitWhilePlaying();
};
