#pragma once
#include "game/fight/players/FightPlayerKit.h"

// The overlord transformation of the one-versus-many mode: the caster's attack action and its
// effect at the chest; no text of its own (what hit points are held show at the reset).
class HitPlayer_4010 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_4010, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kSkillId = 4010;
    static constexpr int64_t kEffectId = 4200;
    using Base::Base;

    void execute() override;
};
