/*
 * Flies one pooled projectile from `create` through a launcher and per-frame steps to a release on
 * a later frame. The launchers pick kind, speed and shape for `launch`, which builds the first
 * leg; `step` moves the effect along it, and for followed kinds `checkFollow` swaps in a re-aimed
 * leg. Arrival, refusal, a lost target and the engine's cache event meet in `moveComplete`, which
 * runs the callback and leads to `stop` and `delayStop`. `mGeneration` ties deferred callbacks to
 * the use that queued them, and `mStopQueued` marks a pending release. A launcher needs `create`
 * first, or it completes without flying.
 */
#include "game/effect/MoveEffect.h"

#include <functional>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Effect.h"
#include "game/effect/EffectManager.h"
#include "game/effect/IFightEffectRegistry.h"
#include "game/effect/vo/SkillEffectRequestVo.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

using engine::Vector3;

namespace {
// Every curved leg is held to the longest flight time.
constexpr FlightLeg::Policy kPolicy{true};
} // namespace

MoveEffect::MoveEffect() : mCtx(AppContext::current()) {}

// A projectile that goes with its pool takes its effect out of the scene; its timers and its
// subscription end with it.
MoveEffect::~MoveEffect() {
    if (auto e = mEffect.lock()) {
        e->removeFromParent();
    }
}

Timer& MoveEffect::timer() const { return mCtx.game().timer(); }

// The game clock counts milliseconds while legs and timers work in seconds, so 2500 becomes 2.5.
double MoveEffect::nowSeconds() const { return static_cast<double>(mCtx.game().getTimer()) / 1000.0; }

void MoveEffect::create(IFightEffectRegistry& registry, const std::shared_ptr<SkillEffectRequestVo>& request,
                        int64_t effectId, const std::shared_ptr<engine::Node>& parent, bool async, bool counted) {
    // A new generation makes callbacks left over from the previous use of this pooled object do
    // nothing when they fire.
    ++mGeneration;
    mStopQueued = false;
    mCusSkillEffectRequestVo = request;
    // Remembered so that `delayStop` takes back exactly what the creation added to the request's
    // count.
    mCounted = counted;
    mRegistry = &registry;
    EffectManager& effects = mCtx.modules().get<EffectManager>();
    mBaseVo = effects.getEffectBaseVo(effectId);
    std::shared_ptr<engine::Effect> e = effects.createEffectCache(effectId, parent, async);
    mScale = 1;
    mAttackerIsUpHorse = false;
    mId = effectId;
    mHasCreate = true;
    mEffect = e;
    mHadEffect = true;
    mCreateTime = mCtx.game().getTimer();
    // Paired with `removeEffect` in `delayStop`; the registry holds a reference to this object
    // between the two.
    registry.addEffect(*this);
    const uint64_t gen = mGeneration;
    // If the engine takes the effect away during the flight, the flight counts as complete, so the
    // caller still gets its callback and the object is released.
    mEnterCache = e->onEnterCache([this, gen] {
        if (mGeneration == gen && mHasCreate) {
            moveComplete();
        }
    });
}

// Null once the release has begun, even if the engine effect still exists; the other methods use
// this as their test for being in use.
std::shared_ptr<engine::Effect> MoveEffect::getEffect() const { return mHasCreate ? mEffect.lock() : nullptr; }

void MoveEffect::applyScale() {
    if (auto e = getEffect()) {
        // The table's scale and the caller's multiply: a row scale of 1.5 with a set scale of 2
        // gives 3. Without a row the first factor is 1.
        e->setScale((mBaseVo ? mBaseVo->getScale() : 1) * mScale);
    }
}

void MoveEffect::setScale(double scale) {
    if (!getEffect() || scale == mScale) {
        return;
    }
    mScale = scale;
    applyScale();
}

void MoveEffect::play(const Vector3& fromPos, Livething& toTarget, std::optional<double> speed,
                      std::optional<double> totalTime, std::optional<double> delayTime, OwnerCallBack callBack,
                      std::optional<double> delayStopTime) {
    launch(MoveType::Move, fromPos, &toTarget, {}, speed.value_or(Speed::Bullet), std::move(callBack), true, [&] {
        mDelayStopTime = delayStopTime.value_or(0) / 1000;
        if (totalTime && *totalTime > 0) {
            mDynamicCalcSpeed = true;
            // The delay lengthens the flight instead of holding back the launch. With the clock at
            // 10000, a delay of 200 and a total of 500, the start is 10.2 and the end 10.7;
            // `firstLeg` measures from the present, so the leg gets about 0.7 seconds.
            mStartMoveTime = (static_cast<double>(mCtx.game().getTimer()) + delayTime.value_or(0)) / 1000;
            mEndMoveTime = mStartMoveTime + *totalTime / 1000;
        }
    });
}

void MoveEffect::play2(const Vector3& fromPos, const Vector3& targetPos, std::optional<double> speed,
                       OwnerCallBack callBack, std::optional<double> delayStopTime) {
    launch(MoveType::Move, fromPos, nullptr, targetPos, speed.value_or(Speed::Bullet), std::move(callBack), false,
           [&] { mDelayStopTime = delayStopTime.value_or(0) / 1000; });
}

void MoveEffect::cast(const Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxHeight,
                      double maxDis, OwnerCallBack callBack) {
    // The target only supplies the end point at launch; with `follow` false, its later movement
    // does not bend this path.
    launch(MoveType::Cast, fromPos, &toTarget, {}, speed.value_or(Speed::MagicBall), std::move(callBack), false, [&] {
        mCastShape = {maxHeight, maxDis, GridConsts::GridLength};
    });
}

void MoveEffect::cast2(const Vector3& fromPos, const Vector3& targetPos, std::optional<double> speed, double maxHeight,
                       double maxDis, OwnerCallBack callBack) {
    launch(MoveType::Cast, fromPos, nullptr, targetPos, speed.value_or(Speed::MagicBall), std::move(callBack), false,
           [&] {
               mCastShape = {maxHeight, maxDis, GridConsts::GridLength};
           });
}

void MoveEffect::cast3(const Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxHeight,
                       double maxDis, OwnerCallBack callBack) {
    launch(MoveType::Cast3, fromPos, &toTarget, {}, speed.value_or(Speed::MagicBall), std::move(callBack), true, [&] {
        mCastShape = {maxHeight, maxDis, GridConsts::GridLength};
    });
}

void MoveEffect::screw(const Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double maxRadius,
                       double minRadius, double stepAngle, OwnerCallBack callBack) {
    launch(MoveType::Screw, fromPos, &toTarget, {}, speed.value_or(Speed::Bullet), std::move(callBack), false, [&] {
        mScrewShape = {maxRadius, minRadius, stepAngle};
    });
}

void MoveEffect::arc(const Vector3& fromPos, Livething& toTarget, std::optional<double> speed, double radius,
                     bool isRight, OwnerCallBack callBack, std::optional<double> delayStopTime) {
    launch(MoveType::Arc, fromPos, &toTarget, {}, speed.value_or(Speed::MagicBall), std::move(callBack), true, [&] {
        mArcShape = {radius, isRight};
        mDelayStopTime = delayStopTime.value_or(0) / 1000;
    });
}

void MoveEffect::arc2(const Vector3& fromPos, const Vector3& targetPos, std::optional<double> speed, double radius,
                      bool isRight, OwnerCallBack callBack, std::optional<double> delayStopTime) {
    launch(MoveType::Arc, fromPos, nullptr, targetPos, speed.value_or(Speed::Bullet), std::move(callBack), false, [&] {
        mArcShape = {radius, isRight};
        mDelayStopTime = delayStopTime.value_or(0) / 1000;
    });
}

void MoveEffect::launch(MoveType type, const Vector3& fromPos, Livething* target, const Vector3& point, double speed,
                        OwnerCallBack callBack, bool follow, const std::function<void()>& perKind) {
    // Stored before the checks below, so that a refused launch also reports to its caller through
    // `moveComplete`.
    mCallBack = std::move(callBack);
    auto e = getEffect();
    if (!e || mStopQueued || !mRegistry->isCanPlaySkillEffect()) {
        moveComplete();
        return;
    }
    // Runs inside this call, which is why the launchers' lambdas can capture their arguments by
    // reference. It must precede `firstLeg`, which reads the shape and timing it sets.
    perKind();
    mMoveType = type;
    mSpeed = speed;
    mTarget.reset();
    if (target && follow) {
        // The id and type are kept, not the pointer, because the target may leave the scene during
        // the flight; each check looks it up again.
        mTarget = Target{target->getVo().getID(), target->getVo().getType()};
    }
    e->play();
    // The position must be set before `firstLeg`, which takes the leg's start from the effect
    // itself.
    e->setPosition(fromPos);
    applyScale();
    mEndPos = target ? targetPoint(*target).value_or(point) : point;
    const uint64_t gen = mGeneration;
    // The Cast3 timing below waits for this call, because its end time is derived from the flight
    // time of the finished leg.
    if (!firstLeg()) {
        moveComplete();
        return;
    }
    if (type == MoveType::Cast3) {
        // Timed from the launch: a re-aimed leg flies for the time left.
        mDynamicCalcSpeed = true;
        mStartMoveTime = nowSeconds();
        mEndMoveTime = mStartMoveTime + mLeg.moveTime();
    }
    move();
    // A leg that completed inside `move` has already asked for the release.
    if (follow && mGeneration == gen && !mStopQueued) {
        startCheckFollow();
    }
}

std::optional<Vector3> MoveEffect::targetPoint(const Livething& target) const {
    if (auto hit = target.getHitNode(mAttackerIsUpHorse)) {
        return hit->getWorldPosition();
    }
    return target.getPosition();
}

std::optional<Vector3> MoveEffect::targetPoint() const {
    // Empty when nothing is followed, when there is no scene manager or when the scene no longer
    // has the target; `checkFollow` reads that as a lost target.
    const auto* scene = mCtx.modules().find<SceneManager>();
    const Livething* actor = mTarget && scene ? scene->getLivethingByID(mTarget->id, mTarget->type) : nullptr;
    return actor ? targetPoint(*actor) : std::nullopt;
}

bool MoveEffect::firstLeg() {
    auto e = getEffect();
    if (!e) {
        return false;
    }
    const Vector3 start = e->getPosition();
    switch (mMoveType) {
    case MoveType::Move: {
        std::optional<double> timed;
        if (mDynamicCalcSpeed) {
            timed = mEndMoveTime - nowSeconds();
        }
        mLeg = FlightLeg::straight(start, mEndPos, mSpeed, timed);
        break;
    }
    case MoveType::Cast: mLeg = FlightLeg::cast(start, mEndPos, mSpeed, mCastShape, kPolicy); break;
    case MoveType::Cast3: mLeg = FlightLeg::cast3(start, mEndPos, mSpeed, mCastShape, kPolicy); break;
    case MoveType::Screw: mLeg = FlightLeg::screw(start, mEndPos, mSpeed, mScrewShape, kPolicy); break;
    case MoveType::Arc: mLeg = FlightLeg::arc(start, mEndPos, mSpeed, mArcShape, kPolicy); break;
    }
    if (!mDynamicCalcSpeed) {
        mSpeed = mLeg.speed(); // a raised speed stays for the later legs
    }
    // The effect is given the reverse of its travel direction, here as in `reaimLeg` and `step`.
    e->setDirection(-mLeg.dir());
    return true;
}

bool MoveEffect::reaimLeg() {
    auto e = getEffect();
    if (!e) {
        return false;
    }
    // If the target cannot be found, the previous end point stays in force.
    if (auto p = targetPoint(); p && *p != mEndPos) {
        mEndPos = *p;
    }
    const Vector3 current = e->getPosition();
    if (mMoveType == MoveType::Cast3) {
        // Cast3 keeps its own path kind and its original arrival time. Launched at 20.0 with a 0.8
        // second leg and re-aimed at 20.3, it has about 0.5 seconds left for the new leg.
        mLeg = mLeg.reaimed(current, mEndPos, mEndMoveTime - nowSeconds());
    } else {
        std::optional<double> timed;
        if (mDynamicCalcSpeed) {
            timed = mEndMoveTime - nowSeconds();
        }
        // Other kinds go on in a straight line from where the effect is now, within the remaining
        // time if the flight is timed, otherwise at the current speed.
        mLeg = FlightLeg::straight(current, mEndPos, mSpeed, timed);
        if (!timed) {
            mSpeed = mLeg.speed();
        }
    }
    e->setDirection(-mLeg.dir());
    return true;
}

void MoveEffect::move() {
    killFrameTimer();
    // A leg of 0.01 seconds or less completes inside this call, so callers must expect the
    // callback to have run already when `move` returns.
    if (mLeg.moveTime() <= kInstantLeg) {
        moveComplete();
        return;
    }
    const uint64_t gen = mGeneration;
    mUpdateTimerId = timer().addFrameTimer(
        [gen](MoveEffect& self, double dt) {
            if (self.mGeneration == gen) {
                self.step(dt);
            }
        },
        this);
}

void MoveEffect::step(double dt) {
    auto e = getEffect();
    // Written as a negated comparison so that a flight time that is not a number also ends the
    // flight.
    if (!e || !(mLeg.moveTime() > 0)) {
        moveComplete();
        return;
    }
    const Vector3 current = e->getPosition();
    const Vector3 next = mLeg.advance(current, mLeg.stepTime(dt));
    e->setDirection(-(next - current).normalized());
    if (mLeg.arrived()) {
        // The last step lands on the end point itself, not on the computed position, so no
        // rounding remains.
        e->setPosition(mEndPos);
        moveComplete();
    } else {
        e->setPosition(next);
    }
}

void MoveEffect::moveComplete() {
    stopCheckFollow();
    killFrameTimer();
    // Moved out and cleared before the call, so a callback that leads back here cannot run a
    // second time.
    OwnerCallBack callBack = std::move(mCallBack);
    mCallBack = {};
    const uint64_t gen = mGeneration;
    try {
        callBack();
    } catch (...) {
        // A failing callback still gives the projectile back.
        if (mGeneration == gen) {
            stop();
        }
        throw;
    }
    // The callback may have stopped it.
    if (mGeneration != gen || mStopQueued || !mHasCreate) {
        return;
    }
    stopDelayStopTimer();
    // The projectile stays in place for the delay, for example 0.5 seconds for a `delayStopTime`
    // of 500, and is then released.
    if (mDelayStopTime > 0) {
        mDelayStopTimerIndex = timer().delayCallback(
            mDelayStopTime,
            [gen](MoveEffect& self) {
                if (self.mGeneration == gen) {
                    self.mDelayStopTimerIndex = 0;
                    self.stop();
                }
            },
            this);
        // Cleared once the wait is scheduled, so a second completion during it, such as the effect
        // entering the cache, cancels the timer and stops without waiting again.
        mDelayStopTime = 0;
    } else {
        stop();
    }
}

void MoveEffect::startCheckFollow() {
    stopCheckFollow();
    const uint64_t gen = mGeneration;
    mFollowCheckTimerIndex = timer().addTimer(
        kFollowCheckPeriod,
        [gen](MoveEffect& self) {
            if (self.mGeneration == gen) {
                self.checkFollow();
            }
        },
        this);
}

void MoveEffect::stopCheckFollow() {
    if (mFollowCheckTimerIndex != 0) {
        timer().killTimer(mFollowCheckTimerIndex);
        mFollowCheckTimerIndex = 0;
    }
}

void MoveEffect::checkFollow() {
    if (!getEffect() || !mTarget) {
        stopCheckFollow();
        return;
    }
    std::optional<Vector3> p = targetPoint();
    if (!p) {
        // The target is lost: the flight ends here, with its callback.
        stopCheckFollow();
        moveComplete();
        return;
    }
    // Measured from the current end point, not from the last check, so slow drift adds up: at 40
    // units per check the distance is 40, 80, then 120, and the third check re-aims. Exactly 100
    // does not.
    if ((*p - mEndPos).length() <= kFollowDistance) {
        return;
    }
    killFrameTimer();
    if (mMoveType != MoveType::Cast3) {
        // An arc turns into a plain straight flight from its first re-aim on, while Cast3 keeps
        // its curve.
        mMoveType = MoveType::Move;
    }
    if (!reaimLeg()) {
        moveComplete();
        return;
    }
    move();
}

void MoveEffect::killFrameTimer() {
    if (mUpdateTimerId != 0) {
        timer().killFrameTimer(mUpdateTimerId);
        mUpdateTimerId = 0;
    }
}

void MoveEffect::stopDelayStopTimer() {
    if (mDelayStopTimerIndex != 0) {
        timer().stopDelayCallback(mDelayStopTimerIndex);
        mDelayStopTimerIndex = 0;
    }
}

void MoveEffect::stop() {
    if (!mHasCreate || mStopQueued) {
        return;
    }
    // Set at once although the release waits a frame: further `stop` calls return early, and a
    // launch in the gap completes without flying.
    mStopQueued = true;
    stopCheckFollow();
    killFrameTimer();
    // Dropping the callback makes an outside `stop` silent; `moveComplete` has already taken its
    // own copy by the time it calls here.
    mCallBack = {};
    const uint64_t gen = mGeneration;
    timer().delayToNextFrame(
        [gen](MoveEffect& self, double) {
            if (self.mGeneration == gen) {
                self.delayStop();
            }
        },
        this);
}

void MoveEffect::delayStop() {
    if (!mHasCreate) {
        return;
    }
    IFightEffectRegistry& manager = *mRegistry;
    stopCheckFollow();
    // Cleared before the effect is touched, so a cache event raised during the teardown fails the
    // test in the `create` handler and does not complete the flight again.
    mHasCreate = false;
    mCreateTime = 0;
    mId.reset();
    manager.removeEffect(*this);
    stopDelayStopTimer();
    if (auto e = mEffect.lock()) {
        e->stop();
        TweenLite::killTweenOf(e);
        // Disconnected before the removal, so that taking the effect out of the scene does not
        // reach this object.
        mEnterCache = {};
        e->removeFromParent();
    }
    mEnterCache = {};
    mEffect.reset();
    mHadEffect = false;
    mDynamicCalcSpeed = false;
    mStartMoveTime = 0;
    mEndMoveTime = 0;
    mEndPos = {};
    mLeg = {};
    mBaseVo = nullptr;
    killFrameTimer();
    if (auto request = std::move(mCusSkillEffectRequestVo)) {
        mCusSkillEffectRequestVo.reset();
        if (mCounted) {
            // The count must drop before `playEndEffect`, which frees the slot only when no
            // counted effect is alive: for the last one it goes from 1 to 0 first.
            request->setEffectCount(request->getEffectCount() - 1);
        }
        manager.playEndEffect(request);
    }
    mCounted = false;
    mCastShape = {};
    mScrewShape = {};
    mArcShape = {};
    mDelayStopTime = 0;
    mTarget.reset();
    mCallBack = {};
    mStopQueued = false;
    // Makes timers and queued calls of this use stale before the object returns to the pool.
    ++mGeneration;
    // Must stay last, since the pool may hand the object to a new use from here on.
    mCtx.modules().get<ObjectPool>().freeObject(*this);
}
