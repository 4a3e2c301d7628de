#pragma once
#include <cstdint>

#include "game/fight/players/BaseHitPlayer.h"

// The hit of a pet's skill: with the hit effect on every text, shown `mDelay` ms after the start
// of the hit. Projectile members set `mFlyEffectId` and `mFlySpeed` and fly their projectiles
// with `flyProjectiles`, whose arrivals show the hit.
class PetBaseHitPlayer : public BaseHitPlayer {
public:
    GAME_FIGHT_PLAYER(PetBaseHitPlayer, BaseHitPlayer);
    explicit PetBaseHitPlayer(AppContext& ctx);
    ~PetBaseHitPlayer() override;

    using BaseHitPlayer::applySettings;
    void applySettings(const PetHitSettings& s);

    void execute() override;
    int64_t getDelay() const { return mDelay; }
    int64_t getFlyEffectId() const { return mFlyEffectId; }
    double getFlySpeed() const { return mFlySpeed; }

protected:
    // One projectile from the caster to each struck actor at `mFlySpeed`; each arrival stops
    // its projectile and shows the hit. Without a caster, its body or a projectile the hit
    // shows at once.
    void flyProjectiles();

    int64_t mDelay = 0;
    int64_t mFlyEffectId = 0;
    double mFlySpeed = 2000;
};
