#pragma once
#include <cstdint>
#include <optional>

#include "game/fight/players/FightPlayerKit.h"

// A boss whose hit effect shows at itself: one copy per struck target at the caster's other
// hit node, left in the scene; none while the caster is gone.
class HitPlayer_95630 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_95630, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_95630(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 4799;
        mIsEffectAttachRoot = false;
        mIsHitBosom = false;
    }

    using BaseHitPlayer::playHitEffect;
    void playHitEffect(const Record& record, const Request& request, Livething* target,
                       std::optional<int64_t> effectId) override;
};
