#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The jump slash's second hit: the hit effect in the scene at each struck hit node; the own
// role's screen shakes as it lands.
class HitPlayer_1043 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_1043, PlayerKit<BaseHitPlayer>);
    static constexpr int kShakeId = 10000;

    explicit HitPlayer_1043(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mIsHitBosom = false;
        mIsEffectAttachRoot = false;
        mHitEffectId = 1055;
    }

    void execute() override {
        const bool held = static_cast<bool>(mVo);
        showHit();
        Livething* caster = activeCaster();
        if (held && caster && caster->isRole()) {
            caster->shakeScreen(kShakeId, caster->getID(), caster->getType());
        }
    }
};
