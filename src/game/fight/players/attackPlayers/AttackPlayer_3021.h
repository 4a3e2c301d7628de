#pragma once
#include <memory>

#include "game/fight/players/FightPlayerKit.h"

namespace engine {
class Node;
}

// The mage's the impact (and, with its own id, its second rune): the cast effect rides on the weapon's fire node, 100
// ms after the turn.
class AttackPlayer_3021 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3021, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_3021(AppContext& ctx);

    void playAttackEffect() override;
    // The fire node of the weapon hand by the caster's sex; null for none.
    std::shared_ptr<engine::Node> getWeaponNode() const;
};
