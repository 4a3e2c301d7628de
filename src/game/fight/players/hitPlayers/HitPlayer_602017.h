#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/fight/players/FightPlayerKit.h"

namespace engine {
class Node;
}

// The faction-war machine's normal attack: each result of a target flies as bullets from the
// machine's fire points, 200 ms apart; one fire point shoots straight, two shoot arcs to either
// side, and the result shows at the first arrival.
class HitPlayer_602017 : public PlayerKit<BaseHitPlayer> {
public:
    GAME_FIGHT_PLAYER(HitPlayer_602017, PlayerKit<BaseHitPlayer>);
    static constexpr double kStep = 200;
    static constexpr double kFlySpeed = 1500;
    static constexpr double kArcRadius = 2000;

    explicit HitPlayer_602017(AppContext& ctx) : Base(ctx) {
        mHitEffectId = 8006;
        mIsNeedPlayHitEffect = true;
        mIsHitBosom = true;
        mIsEffectAttachRoot = true;
        mResetTime = 3000;
    }

    void prepareShowHurt(FightHurtVo& entry, LivethingVo& targetVo) override;
    // The caster's fire points that exist, right first.
    std::vector<std::shared_ptr<engine::Node>> getFireNodes();
    void showEffect(int64_t targetId, LivethingConst::LivethingType targetType, const Result& result);
    // A cast sound of the skill, drawn at random, on the caster.
    void playSkillAttackAudio();

protected:
    int64_t mAttackEffectId = 0;
    int64_t mFlyEffectId = 8010;
};
