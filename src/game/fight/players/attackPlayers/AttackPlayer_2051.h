#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The scatter shot: a start effect on the caster's feet at once, the spread itself at 350 ms,
// facing away from where the caster looks.
class AttackPlayer_2051 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2051, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_2051(AppContext& ctx);

    void playAttackEffect() override;

protected:
    int64_t mEffectStartId = 0;
};
