#pragma once
#include "game/fight/players/FightPlayerKit.h"
#include "game/fight/players/attackPlayers/MonsterGroundEffect.h"

// A boss skill with a second effect on the ground at the target point, shown with the cast.
class AttackPlayer_9520 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_9520, PlayerKit<BaseAttackPlayer>);
    static constexpr int64_t kGroundEffectId = 4790;
    explicit AttackPlayer_9520(AppContext& ctx) : Base(ctx) {
        mEffectId = 4789;
        mIsEffectAttachRoot = true;
    }

    void playHitEffect() { MonsterGroundEffect::play(ctx(), mSkillEffectRequestVo, kGroundEffectId, mSkillPos); }

protected:
    // Also for a caster gone by now: the ground effect belongs to the point.
    void afterAttackShown() override {
        playHitEffect();
        startReset();
    }
};
