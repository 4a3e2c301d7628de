#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The faction-war machine's attack: no turn (another player's machine aims its weapon at the
// target instead), no attack action, no cast effect; the caster's record notes the skill.
class AttackPlayer_602016 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_602016, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_602016(AppContext& ctx) : Base(ctx) {
        mEffectId = 0;
        mIsEffectAttachRoot = true;
    }

    void execute() override;
    void playAttackAction() override;
};
