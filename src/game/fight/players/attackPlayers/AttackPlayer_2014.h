#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// The gunner's normal shot, caster side: one muzzle flash per hand that holds a weapon, right at
// 100 ms and left at 230 ms, each with that weapon's effect and sound at the cast's place in the
// normal-attack combo.
class AttackPlayer_2014 : public PlayerKit<BaseAttackPlayer> {
public:
    GAME_FIGHT_PLAYER(AttackPlayer_2014, PlayerKit<BaseAttackPlayer>);
    explicit AttackPlayer_2014(AppContext& ctx);

    using Base::getEffectId;
    // Without a weapon there is no effect: the cast opens no skill-effect request.
    int64_t getEffectId() override;
    // The muzzle effect of one hand's weapon for this cast; 0 for none.
    int64_t getEffectId(int64_t weaponID);
    void playAttackEffect() override;
    void playSkillAttackAudio(int64_t weaponID);

private:
    void shoot(Livething& caster, bool isRight, int64_t weaponID, int64_t effectId);
};
