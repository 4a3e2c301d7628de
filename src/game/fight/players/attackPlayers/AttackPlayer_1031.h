#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The heavy strike: its cast effect in the scene at the caster's feet, facing away from the
// skill point.
class AttackPlayer_1031 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_1031, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_1031(AppContext& ctx) : Base(ctx) {
        mIsEffectAttachRoot = false;
        mEffectId = 1031;
        mEffectUpId = 1037;
    }

    void playAttackEffect() override {
        const int64_t id = getEffectId();
        Livething* a = activeCaster();
        if (id <= 0 || !a || mHasReset) {
            return;
        }
        FightPlayerKit::playAtNode(ctx(), mSkillEffectRequestVo, id, a->getFootNode(), casterScale(), castDirection());
    }
};
