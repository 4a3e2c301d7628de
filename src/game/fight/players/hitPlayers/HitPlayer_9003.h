#pragma once
#include <cstdint>
#include <optional>

#include "game/fight/players/FightPlayerKit.h"

// A boss's hit at once, with effect 123 in the target's chest; the player resets as soon as
// the hit is shown.
class HitPlayer_9003 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_9003, PlayerKit<BaseHitPlayer>);
    // The effect's forced stop, seconds.
    static constexpr double kEffectSeconds = 100;
    explicit HitPlayer_9003(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 123;
    }

    using BaseHitPlayer::playHitEffect;
    void playHitEffect(const Record& record, const Request& request, Livething* target,
                       std::optional<int64_t> effectId) override;
    void startReset() override { reset(); }
};
