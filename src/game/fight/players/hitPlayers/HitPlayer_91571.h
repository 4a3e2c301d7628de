#pragma once

#include "game/fight/players/FightPlayerKit.h"
#include "game/fight/players/hitPlayers/BossSplitTexts.h"

// A boss's hit whose damage shows in four strikes.
class HitPlayer_91571 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_91571, PlayerKit<BaseHitPlayer>);
    using Base::Base;

    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override {
        showSplitHurt(entry, targetVo, kBossSplitDelays);
    }
};
