#pragma once
#include <cstdint>
#include <memory>

#include "game/effect/EffectHandle.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/fight/players/DeathWatch.h"
#include "game/scene/LivethingHandle.h"

class FightEffect;
class Livething;
class LivethingVo;

// A boss's beam: 4945 from the caster to the main target's chest, held until the target dies;
// the hit effect 4946 on the target 1,500 ms in. The damage shows at the reset (the death, or
// 8,000 ms after an invalidation). The target is held by handle: one that left the scene alive
// is never reached through a stale actor, and the run ends at the hit effect's time.
class HitPlayer_9901 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9901, PlayerKit<BaseHitPlayer>);
    enum class BeamState { Idle, Beaming, Ended };
    static constexpr int64_t kBeamEffect = 4945;
    explicit HitPlayer_9901(AppContext& ctx) : Base(ctx) { mResetTime = 8000; }
    ~HitPlayer_9901() override;

    void execute() override;
    int64_t getDelay() const { return mDelay; }
    // The hit effect, once, on the target's hit node.
    using BaseHitPlayer::playHitEffect;
    void playHitEffect(Livething& target);
    void onDeadHandler(const LivethingDeadRecord& dead);

    BeamState getState() const { return mState; }
    const EffectHandle<FightEffect>& getEffect() const { return mEffect; }
    const LivethingHandle& getTarget() const { return mTarget; }

protected:
    void resetOwn() override;
    void stopEffectOwn() override;

    int64_t mHitEffectId2 = 4946;
    int64_t mDelay = 1500;
    LivethingHandle mTarget;
    EffectHandle<FightEffect> mEffect;

private:
    // The hit effect when the beam was made; the end of the run when the target left.
    void onImpact(bool beamed);

    BeamState mState = BeamState::Idle;
    DeathWatch<&HitPlayer_9901::onDeadHandler, HitPlayer_9901> mDeath;
};
