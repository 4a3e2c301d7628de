#pragma once
#include <cstdint>

#include "game/fight/players/hitPlayers/HitPlayer_2034.h"

// The falling missile's second rune: on landing a burst on the target's chest, the bullet lodged
// facing back along the flight and the ground impact, on the target's nodes when it is there.
class HitPlayer_2035 : public HitPlayer_2034 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2035, HitPlayer_2034);
    explicit HitPlayer_2035(AppContext& ctx);

    void showEffect(Livething* target, const engine::Vector3& targetPos) override;
    using Base::playHitEffect;
    void playHitEffect(const Record& resultVo, const Request& effectRequestVo, Livething* cusTarget,
                       const engine::Vector3& targetPos, const engine::Vector3& newTargetPos);

protected:
    int64_t mHitEffectId3 = 0;
    int64_t mHitEffectId4 = 0;
};
