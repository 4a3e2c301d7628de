#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The sniping shot: at 150 ms the cast effect at the caster's feet and a second one at its body,
// each with its mounted variant.
class AttackPlayer_2042 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2042, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_2042(AppContext& ctx);

    void playAttackEffect() override;

protected:
    int64_t mEffectGroupId = 0;
    int64_t mEffectUpGroupId = 0;
};
