#pragma once
#include <cstdint>
#include <optional>

#include "game/fight/players/FightPlayerKit.h"

// Every warrior normal attack: the cast effects and the cast sound come from the weapons in the
// caster's hands, chosen by the skill's position in the caster's combo (`WarriorHands`).
class AttackPlayer_101 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_101, PlayerKit<BaseAttackPlayer>);
    using Base::Base;

    // Its effects do not come from `getEffectId`: the request opens for any caster.
    void addSkillEffectApply() override;
    void playAttackEffect() override;
    // The cast effect of each hand at the caster's position in the combo; 0 for none.
    int64_t getRightEffectId();
    int64_t getLeftEffectId();
    // The n-th cast sound of the weapon on the caster.
    void playSkillAttackAudio(int64_t weaponModelId);

private:
    // What one hand gives: its effect (0 for none) and whether its weapon gives the sound.
    struct Hand {
        int64_t effectId = 0;
        bool soundSource = false;
    };
    Hand hand(bool right);
};
