/*
 * Spreads each target's results over time and limits impact and sound to one per cast. execute()
 * clears both once-only flags before the delayed hit, so a player used again can show them again;
 * the two overrides then take them on their first call.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2042.h"

#include "game/effect/FightEffect.h"

HitPlayer_2042::HitPlayer_2042(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mHitEffectId2 = 1114;
    mIsHitBosom = true;
    mShowFireBlankShot = false;
}

void HitPlayer_2042::execute() {
    mHitEffectHasPlay.clear();
    mHitAudioPlay.clear();
    showHitAfter(getPlayEffectDelay());
}

void HitPlayer_2042::prepareShowHurt(FightHurtVo& hurtVo, LivethingVo& /*targetVo*/) {
    double at = 0;
    for (const Result& result : hurtVo.hurt_result_list) {
        // The first result shows straight away and the rest wait their turn: three results show at
        // 0, 250 and 500 ms, counted from this call.
        if (at <= 0) {
            showResultNow(hurtVo.id, hurtVo.type, result);
        } else {
            showResultAt(at, hurtVo, result);
        }
        at += kResultStep;
    }
}

void HitPlayer_2042::playHitEffect(const Record& /*resultVo*/, const Request& effectRequestVo, Livething* cusTarget,
                                   std::optional<int64_t> /*cusEffectId*/) {
    // The first call of a play takes it, whether or not it can show the impact.
    if (!mHitEffectHasPlay.take() || !cusTarget || !cusTarget->isActived() || mHitEffectId2 <= 0) {
        return;
    }
    const std::shared_ptr<engine::Node> node = cusTarget->getHitNode(false, mAttackerIsUpHorse);
    if (!node) {
        return;
    }
    FightPlayerKit::playUnder(ctx(), effectRequestVo, mHitEffectId2, node, getEffectScale(cusTarget),
                              cusTarget->getBodyNode())
        .setInheritRotation(false);
}

void HitPlayer_2042::playSkillHitAudio(Livething* target, bool isRight) {
    // Later calls in the same cast do nothing.
    if (mHitAudioPlay.take()) {
        Base::playSkillHitAudio(target, isRight);
    }
}
