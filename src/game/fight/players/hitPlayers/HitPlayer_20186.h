#pragma once
#include <cstdint>
#include <memory>

#include "game/effect/EffectHandle.h"
#include "game/fight/players/PetHitKit.h"
#include "game/fight/players/DeathWatch.h"
#include "game/scene/LivethingHandle.h"

class FightEffect;
class Livething;
class LivethingVo;

// The mechanical raptor's active skill: a link 710 from the raptor to the named target, held
// until the target dies; the impact 711 on the target 1,500 ms in. The damage shows at the
// reset (the death, or 8,000 ms after an invalidation). The player holds the target by handle,
// listens to its record's death only while locked, and lets the link go in its reset.
class HitPlayer_20186 : public PetHitKit<PetBaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_20186, PetHitKit<PetBaseHitPlayer>);
    explicit HitPlayer_20186(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = false;
        mDelay = 1500;
        mFlyEffectId = 710;
        mResetTime = 8000;
    }
    ~HitPlayer_20186() override;

    void execute() override;
    // The impact, once, on the target's hit node.
    using Base::playHitEffect;
    void playHitEffect(Livething& target);
    void onDeadHandler(const LivethingDeadRecord& dead);

    const EffectHandle<FightEffect>& getEffect() const { return mEffect; }
    const LivethingHandle& getTarget() const { return mTarget; }

protected:
    void resetOwn() override;
    void stopEffectOwn() override;

    int64_t mHitEffectId2 = 711;
    LivethingHandle mTarget;
    EffectHandle<FightEffect> mEffect;

private:
    void onImpact();

    DeathWatch<&HitPlayer_20186::onDeadHandler, HitPlayer_20186> mDeath;
};
