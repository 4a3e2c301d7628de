#pragma once
#include <cstdint>

#include "game/effect/EffectHandle.h"
#include "game/fight/players/hitPlayers/HitPlayer_900001.h"

class FightEffect;

// The meteor with a burning ground: after the meteor's steps, the ground effect `mHitEffectId`
// at the skill point from 1,500 ms to 11,500 ms; a reset takes it with it, and an invalidated
// run holds it until then.
class HitPlayer_930001 : public HitPlayer_900001 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_930001, HitPlayer_900001);
    static constexpr int64_t kGroundAtMs = 1500;
    static constexpr int64_t kGroundForMs = 10000;
    explicit HitPlayer_930001(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 21002;
        mResetTime = 12000;
    }

    void execute() override;
    const EffectHandle<FightEffect>& getDownEffect() const { return mDownEffect; }

protected:
    void stopEffectOwn() override;

    EffectHandle<FightEffect> mDownEffect;
};
