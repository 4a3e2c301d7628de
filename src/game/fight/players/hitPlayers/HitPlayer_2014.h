#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/fight/players/FightPlayerKit.h"

// The normal shot, target side: each result of a target flies its own projectile from the hand
// whose turn it is (120 ms apart, hands alternating with two weapons) and shows its text when it
// lands, with that weapon's impact and sound; a shot at nothing flies blank projectiles straight
// out of the muzzles.
class HitPlayer_2014 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2014, PlayerKit<BaseHitPlayer>);
    explicit HitPlayer_2014(AppContext& ctx);

    int64_t getHitEffectId() override;
    // The projectile of one hand's weapon; 0 for none.
    int64_t getFlyEffectId(bool isRight);
    void execute() override;
    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override;
    void showEffect(LivethingVo& targetVo, const Result& hurtResultVo, bool isRight);
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;
    void fireBlankShot() override;

private:
    // One blank projectile straight out of the hand's muzzle, as far as the aim point is.
    void blankShot(Livething& caster, bool isRight, const engine::Vector3& aim);
};
