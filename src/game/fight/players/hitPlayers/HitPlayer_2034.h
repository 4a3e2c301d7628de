#pragma once
#include <cstdint>
#include <functional>

#include "engine/math/Vector3.h"
#include "game/fight/players/FightPlayerKit.h"
#include "game/scene/LivethingHandle.h"

// The falling missile: dropped from 10 grid lengths away and 1200 above onto the main target (or
// the aim point); on landing the hit, one explosion at the impact point and one sound.
class HitPlayer_2034 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_2034, PlayerKit<BaseHitPlayer>);
    // How far from the impact point and how high the missile starts.
    static constexpr double kStartCells = 10;
    static constexpr double kStartHeight = 1200;
    static constexpr double kSpeed = 5000;

    explicit HitPlayer_2034(AppContext& ctx);

    void execute() override;
    virtual void showEffect(Livething* target, const engine::Vector3& targetPos);
    using Base::playHitEffect;
    void playHitEffect(const Record& resultVo, const Request& effectRequestVo, const engine::Vector3& targetPos,
                       Livething* target);
    using Base::playSkillHitAudio;
    // A random hit sound of the skill on the target, or on the caster without one.
    void playSkillHitAudio(Livething* target, bool isRight) override;

protected:
    // The missile from its drawn start to the impact point; `landed` gets the target (null when
    // it is gone) and the start. Without a missile the hit shows at once.
    void drop(const LivethingHandle& target, const engine::Vector3& targetPos,
              std::function<void(Livething*, const engine::Vector3&)> landed);

    int64_t mFlyEffectId = 0;
    int64_t mHitEffectId2 = 0;
};
