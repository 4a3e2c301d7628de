/*
 * Drops one missile on a fixed point and shows the hit on landing. execute() settles the target
 * and the point, showEffect() says what happens at landing, and drop() flies the missile and calls
 * that back. showEffect() is virtual and drop() is open to subclasses, so one can change the
 * landing and keep the flight.
 */
#include "game/fight/players/hitPlayers/HitPlayer_2034.h"

#include "game/effect/FightEffect.h"
#include "core/utils/MathUtil.h"
#include "engine/math/Quaternion.h"
#include "game/base/FlyTextUtil.h"
#include "game/effect/MoveEffect.h"
#include "game/scene/GridConsts.h"

HitPlayer_2034::HitPlayer_2034(AppContext& ctx) : Base(ctx) {
    mShowFireBlankShot = true;
    mPlayHitAudio = false;
    mIsNeedPlayHitEffect = false;
    mIsHitBosom = false;
    mIsEffectAttachRoot = false;
    mFlyEffectId = 1145;
    mHitEffectId2 = 1144;
}

void HitPlayer_2034::execute() {
    engine::Vector3 aim = FightPlayerKit::aimPoint(ctx(), *mVo);
    Livething* target = nullptr;
    if (mVo->targetID && mVo->targetType) {
        target = ctx().modules().get<SceneManager>().getLivethingByID(*mVo->targetID, *mVo->targetType);
    }
    if (target && target->isActived()) {
        aim = target->getPosition();
    } else {
        // An inactive target counts as none, so its position is not used and the aim point stays.
        target = nullptr;
    }
    showEffect(target, aim);
}

void HitPlayer_2034::showEffect(Livething* target, const engine::Vector3& targetPos) {
    drop(LivethingHandle(ctx(), target), targetPos, [this, targetPos](Livething* landedOn, const engine::Vector3&) {
        showHit();
        playHitEffect(mVo, mSkillEffectRequestVo, targetPos, landedOn);
        playSkillHitAudio(landedOn);
    });
}

// The target goes by handle because it can vanish during the flight, while the point is fixed at
// launch: the missile does not follow a target that moves.
void HitPlayer_2034::drop(const LivethingHandle& target, const engine::Vector3& targetPos,
                          std::function<void(Livething*, const engine::Vector3&)> landed) {
    flyOrNow(
        mFlyEffectId, ExtendMath::notZeroId(static_cast<double>(mFlyEffectId)),
        [&](EffectHandle<MoveEffect>& missile, OwnerCallBack) {
            // A random turn about the vertical axis picks the side the missile comes from. At 180
            // degrees the offset points along -Z, so the start is 10 grid lengths that way and
            // 1200 above the point.
            const int64_t degrees = ctx().modules().get<FlyTextUtil>().random(1, 360);
            const engine::Vector3 away =
                engine::Quaternion::fromAngleAxis(static_cast<double>(degrees), Vector3Const::UNIT_Y) *
                Vector3Const::UNIT_Z;
            const engine::Vector3 start =
                targetPos + away * (kStartCells * GridConsts::GridLength) + engine::Vector3{0, kStartHeight, 0};
            missile.play2(start, targetPos, kSpeed,
                          guard([target, start, landed = std::move(landed)] { landed(target.get(), start); }));
        },
        [this] { showHit(); });
}

void HitPlayer_2034::playHitEffect(const Record& /*resultVo*/, const Request& effectRequestVo,
                                   const engine::Vector3& targetPos, Livething* target) {
    if (mHitEffectId2 > 0) {
        FightPlayerKit::playAt(ctx(), effectRequestVo, mHitEffectId2, targetPos, std::nullopt, getEffectScale(target));
    }
}

void HitPlayer_2034::playSkillHitAudio(Livething* target, bool isRight) {
    Livething* who = target ? target : mAttacker.get();
    if (who && who->isActived()) {
        Base::playSkillHitAudio(who, isRight);
    }
}
