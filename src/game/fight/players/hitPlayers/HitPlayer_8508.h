#pragma once

#include "game/effect/EffectHandle.h"
#include "game/fight/players/MonsterHitKit.h"

class FightEffect;

// A field monster's charged shot: the charge 4422 on the caster's fire node at once, then at
// 800 ms the charge stops and a projectile 4423 flies at 1,000 to the main target, fading out;
// its arrival shows the whole hit with hit effect 4424.
class HitPlayer_8508 : public MonsterHitKit<MonsterShotHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_8508, MonsterHitKit<MonsterShotHitPlayer>);
    explicit HitPlayer_8508(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mDelay = 800;
        mFlySpeed = 1000;
        mAttackEffectId = 4422;
        mFlyEffectId = 4423;
        mHitEffectId = 4424;
    }

    void execute() override;
    void showEffect() override;

    const EffectHandle<FightEffect>& getAttackEffect() const { return mAttackEffect; }

protected:
    // A charge still held goes with the reset, so that a reused player never stops another
    // cast's effect.
    void stopEffectOwn() override { stopCharge(); }

private:
    void stopCharge();

    EffectHandle<FightEffect> mAttackEffect;
};
