#pragma once

#include "game/fight/players/attackPlayers/AttackPlayer_3100.h"

// The magic arrow with the left hand first.
class AttackPlayer_3101 : public AttackPlayer_3100 {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3101, AttackPlayer_3100);
    using Base::Base;

    std::shared_ptr<engine::Node> getWeaponNode() const override;
    int64_t getWeaponModeId() override;
};
