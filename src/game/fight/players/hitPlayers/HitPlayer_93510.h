/*
 * Keeps the push and flash of the parent's showHit(), which calls prepareShowHurt() for each
 * target with a value object; only the texts are split.
 */
#pragma once

#include "game/fight/players/hitPlayers/BossSplitTexts.h"
#include "game/fight/players/hitPlayers/HitPlayer_91575.h"

// The charge whose damage shows in four strikes.
class HitPlayer_93510 : public HitPlayer_91575 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_93510, HitPlayer_91575);
    using Base::Base;

    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override {
        showSplitHurt(entry, targetVo, kBossSplitDelays);
    }
};
