#pragma once
#include <cstdint>

#include "game/fight/players/FightPlayerKit.h"

// A boss's meteor: the fall `mGroupEffectId` once at the skill point, the hit 1,400 ms later.
class HitPlayer_900001 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_900001, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kHitAfterMs = 1400;
    using Base::Base;

    void execute() override;
    int64_t getGroupEffectId() const { return mGroupEffectId; }

protected:
    int64_t mGroupEffectId = 21001;
};
