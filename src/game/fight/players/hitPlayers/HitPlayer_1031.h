#pragma once
#include <cstdint>
#include <optional>

#include "game/fight/players/FightPlayerKit.h"

// The heavy strike's hit: after the skill's `HitDelay` couples; the own role's screen shakes once
// per target it damaged; the hit effect on the chest and a ground effect at the target's feet.
class HitPlayer_1031 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_1031, PlayerKit<BaseHitPlayer>);
    // The shake of the own role per damaged target.
    static constexpr int kShakeId = 10001;

    explicit HitPlayer_1031(AppContext& ctx) : Base(ctx) {
        mIsNeedPlayHitEffect = true;
        mHitEffectId = 1032;
    }

    void execute() override { showHitAfter(getPlayEffectDelay()); }
    int64_t getPlayEffectDelay() override { return hitDelayByCasterAndMount(); }
    void showHit() override;
    using Base::playHitEffect;
    void playHitEffect(const Record& record, const Request& request, Livething* target,
                       std::optional<int64_t> effectId) override;
    // The ground effect at the target's feet.
    void playSceneEffect(Livething* target);

protected:
    int64_t mHitGroudId = 1033;
};
