#pragma once
#include <cstdint>
#include <memory>

#include "game/fight/players/FightPlayerKit.h"

namespace engine {
class Node;
}

// The magic arrow, caster side: the weapon's first cast effect on its fire node and its attack
// sound at the cast's place in the combo, 200 ms after the turn; the right hand first.
class AttackPlayer_3100 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_3100, PlayerKit<BaseAttackPlayer>);
    using Base::Base;

    void playAttackEffect() override;
    virtual std::shared_ptr<engine::Node> getWeaponNode() const;
    // The weapon whose record drives the cast; 0 for none.
    virtual int64_t getWeaponModeId();
    int64_t getEffectId() override;
    void playSkillAttackAudio();
};
