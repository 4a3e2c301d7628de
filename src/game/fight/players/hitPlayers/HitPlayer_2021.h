#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "game/fight/players/FightPlayerKit.h"

// The laser (and, with its own ids, the poison shot): one bolt from the caster's muzzle, rising
// at 8 degrees towards the first target present or the aim point; on landing the hit, the end
// impact, 300 ms later the impact at the aimed point and one sound on the caster.
class HitPlayer_2021 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2021, PlayerKit<BaseHitPlayer>);
    // The bolt's climb, degrees.
    static constexpr double kRiseDegrees = 8;

    explicit HitPlayer_2021(AppContext& ctx);

    void execute() override;
    void showEffect(const engine::Vector3& targetPos);
    using Base::playHitEffect;
    // The end impact at the bolt's end, then the one at the aimed point.
    void playHitEffect(const engine::Vector3& targetPos1, const engine::Vector3& targetPos2);
    using Base::playSkillHitAudio;
    // A random hit sound of the skill on the caster, whoever the target.
    void playSkillHitAudio(Livething* target, bool isRight) override;

protected:
    int64_t mFlyEffectId = 0;
    int64_t mHitEffectId2 = 0;
    int64_t mHitEffectId3 = 0;
};
