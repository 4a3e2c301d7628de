#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// A boss's timed hit after the skill's hit delay, read as one number whoever casts (at once
// without an entry).
class HitPlayer_9024 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9024, PlayerKit<BaseHitPlayer>);
    using Base::Base;

    void execute() override { showHitAfter(getPlayEffectDelay()); }
    int64_t getPlayEffectDelay() override {
        return ctx().modules().get<FightPlayerParams>().getHitDelay(getSkillId().value_or(0));
    }
};
