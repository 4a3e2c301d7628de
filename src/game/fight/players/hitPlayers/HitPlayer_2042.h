#pragma once
#include <cstdint>
#include <optional>

#include "game/fight/players/FightPlayerKit.h"

// The sniping shot: a target's texts 250 ms apart, after the skill's hit delay; one impact and
// one hit sound for the whole cast, on the first text shown.
class HitPlayer_2042 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2042, PlayerKit<BaseHitPlayer>);
    static constexpr int64_t kResultStep = 250;

    explicit HitPlayer_2042(AppContext& ctx);

    void execute() override;
    void prepareShowHurt(FightHurtVo& hurtVo, LivethingVo& targetVo) override;
    using Base::playHitEffect;
    void playHitEffect(const Record& resultVo, const Request& effectRequestVo, Livething* cusTarget,
                       std::optional<int64_t> cusEffectId) override;
    using Base::playSkillHitAudio;
    void playSkillHitAudio(Livething* target, bool isRight) override;

protected:
    int64_t mHitEffectId2 = 0;
    FightPlayerKit::OncePerDisplay mHitEffectHasPlay;
    FightPlayerKit::OncePerDisplay mHitAudioPlay;
};
