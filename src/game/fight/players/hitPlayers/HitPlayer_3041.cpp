/*
 * Waits out the play-effect delay, then has the base show the hits, which brings two effects per
 * target: mHitEffectId2 without a direction and mHitEffectId3 along the vector from coneDirection.
 * That vector is drawn anew on each call, so several targets may get cones from different sides.
 * The blank shot runs the same pair at scale 1 at the aim point, without a target.
 */
#include "game/fight/players/hitPlayers/HitPlayer_3041.h"

#include "game/effect/FightEffect.h"
#include "core/utils/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "game/base/FlyTextUtil.h"
#include "game/scene/GridConsts.h"

HitPlayer_3041::HitPlayer_3041(AppContext& ctx) : Base(ctx) {
    mIsNeedPlayHitEffect = true;
    mHitEffectId3 = 1212;
    mHitEffectId2 = 1240;
}

void HitPlayer_3041::execute() { showHitAfter(getPlayEffectDelay()); }

engine::Vector3 HitPlayer_3041::coneDirection(const engine::Vector3& from, const engine::Vector3& facing) {
    FlyTextUtil& draws = ctx().modules().get<FlyTextUtil>();
    const int64_t degrees = draws.random(1, 360);
    const engine::Vector3 turned =
        engine::Quaternion::fromAngleAxis(static_cast<double>(degrees), Vector3Const::UNIT_Y) * facing;
    // The turn keeps the length of `facing`, so with a unit vector and 3 drawn cells the air point
    // lies 3 * GridLength out and 800 up. The returned unit vector runs from `from` toward that
    // point.
    const int64_t cells = draws.random(1, kMaxCells);
    const engine::Vector3 air =
        from + turned * (GridConsts::GridLength * static_cast<double>(cells)) + engine::Vector3{0, kAirHeight, 0};
    // 800 above: the difference always has a length.
    return (from - air).normalized() * -1.0;
}

void HitPlayer_3041::playHitEffect(const Record& /*resultRecord*/, const Request& requestRecord, Livething* target,
                                   std::optional<int64_t> /*effectId*/) {
    if (!target || !target->isActived() || !target->getBodyNode()) {
        return;
    }
    const double s = getEffectScale(target);
    const engine::Vector3 at = target->getBodyNode()->getWorldPosition();
    FightPlayerKit::playAt(ctx(), requestRecord, mHitEffectId2, at, std::nullopt, s).setInheritRotation(false);
    const engine::Vector3 down = coneDirection(target->getPosition(), target->getDirection());
    FightPlayerKit::playAt(ctx(), requestRecord, mHitEffectId3, at, down, s).setInheritRotation(false);
}

void HitPlayer_3041::fireBlankShot() {
    if (!mVo) {
        return;
    }
    const engine::Vector3 ground = FightPlayerKit::aimPoint(ctx(), *mVo);
    FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mHitEffectId2, ground, std::nullopt, 1)
        .setInheritRotation(false);
    // No actor supplies a facing here; any horizontal axis would do, as the random turn covers the
    // full circle.
    const engine::Vector3 down = coneDirection(ground, Vector3Const::UNIT_X);
    FightPlayerKit::playAt(ctx(), mSkillEffectRequestVo, mHitEffectId3, ground, down, 1).setInheritRotation(false);
}
