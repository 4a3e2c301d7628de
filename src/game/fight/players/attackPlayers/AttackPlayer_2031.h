#pragma once
#include <cstdint>
#include <memory>

#include "game/fight/players/FightPlayerKit.h"

namespace engine {
class Node;
}

// The missile's launch: at 300 ms the launch effect at the fire node of the hand the caster shows
// a weapon in, and with it the ground effect at the caster's body.
class AttackPlayer_2031 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2031, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_2031(AppContext& ctx);

    void playAttackEffect() override;
    // The fire node of the hand the caster shows a weapon in now (right first); null for none.
    std::shared_ptr<engine::Node> getWeaponNode() const;

protected:
    int64_t mEffectGroudId = 0;
};
