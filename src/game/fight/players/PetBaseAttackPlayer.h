#pragma once
#include <cstdint>

#include "game/fight/players/AttackSettings.h"
#include "game/fight/players/BaseAttackPlayer.h"

// A pet's cast: no mount variant, the cast effect always on the pet's own body, keeping its
// parent's scale. A pet takes the last turning rule of the attack base (it rotates and
// attacks at once).
class PetBaseAttackPlayer : public BaseAttackPlayer {
public:
    GAME_FIGHT_PLAYER(PetBaseAttackPlayer, BaseAttackPlayer);

    explicit PetBaseAttackPlayer(AppContext& ctx) : BaseAttackPlayer(ctx) { mEffectId = 0; }

    // `mEffectId` until the reset, 0 after; no check of the caster.
    int64_t getEffectId() override { return mHasReset ? 0 : mEffectId; }
    void playAttackEffect() override;
    // The caster's model scale; 1 without a caster.
    double getModelScale() const;

    using BaseAttackPlayer::applySettings;
    void applySettings(const PetAttackSettings& settings) { mEffectId = settings.effectId.value_or(mEffectId); }
};
