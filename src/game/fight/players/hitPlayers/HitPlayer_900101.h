#pragma once
#include <cstdint>

#include "game/effect/MoveEffect.h"
#include "game/fight/players/MonsterShotHitPlayer.h"

// A boss's aimed magic balls: after the skill's hit delay one ball 6020 from the fire node to
// each target, the hit on each arrival; with the caster gone at the result, no ball and no hit
// effect, the hit at once.
class HitPlayer_900101 : public MonsterShotHitPlayer {
public:
    GAME_FIGHT_PLAYER(HitPlayer_900101, MonsterShotHitPlayer);
    static constexpr int64_t kBallEffect = 6020;
    static constexpr int64_t kBallHitEffect = 6022;
    explicit HitPlayer_900101(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = kBallHitEffect;
        mFlySpeed = MoveEffect::Speed::MagicBall;
        mFireNode = FireNode::RightFire;
    }

    int64_t getHitEffectId() override;
    void execute() override;
    int64_t getFlyEffectId() const { return mFlyEffectId; }

private:
    void ballTo(int64_t targetId, LivethingConst::LivethingType targetType);
    // The target and the caster both there and active, and a ball to fly.
    bool canFly(Livething* target) const;
};
