#pragma once
#include "game/fight/players/hitPlayers/HitPlayer_1031.h"

// The heavy strike, rune 2: one impact at the target's hit node, facing the caster's point, in
// place of the hit effect and the ground effect.
class HitPlayer_1032 : public HitPlayer_1031 {
public:
    GAME_FIGHT_PLAYER(HitPlayer_1032, HitPlayer_1031);
    explicit HitPlayer_1032(AppContext& ctx) : Base(ctx) { mHitGroudId = 0; }

    using Base::playHitEffect;
    void playHitEffect(const Record& record, const Request& request, Livething* target,
                       std::optional<int64_t> effectId) override;

protected:
    int64_t mHitEffectId2 = 1035;
};
