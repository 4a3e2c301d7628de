#pragma once
#include <cstdint>
#include <memory>

#include "game/fight/players/FightPlayerKit.h"

namespace engine {
class Node;
}

// The fire phoenix (and, with its own ids, the healing wave): the weapon cast after 200 ms and at
// once a second effect at the caster's body, facing away from the skill point.
class AttackPlayer_3052 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3052, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_3052(AppContext& ctx);

    void playAttackEffect() override;
    // The fire node of the weapon hand by the caster's sex; null for none.
    std::shared_ptr<engine::Node> getWeaponNode() const;

protected:
    int64_t mEffectId2 = 0;
};
