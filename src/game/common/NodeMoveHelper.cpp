/*
 * Flies one node along one or more legs. Each public launch packs its arguments into a `Launch`;
 * `launchLeg` resets the mover and computes the first leg, and a frame timer then calls `step`
 * until that leg arrives. For followed targets a slower timer runs `checkFollow`, which can swap
 * the leg for a fresh straight one. An arrival goes through `moveComplete`, an early end straight
 * to `stop`, which hands the mover back to the pool. Timer callbacks compare `mLaunchId` and
 * `mState` before acting, because the mover may have been stopped or launched again since they
 * were set.
 */
#include "game/common/NodeMoveHelper.h"

#include <algorithm>

#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Node.h"
#include "game/pool/ObjectPool.h"
#include "game/scene/GridConsts.h"

using engine::Vector3;

NodeMoveHelper::Handle::Handle(NodeMoveHelper* mover, uint64_t launchId)
    : mMover(mover), mToken(mover->lifetimeToken()), mLaunchId(launchId) {}

// The token is tested before the mover is read, since the pointer dangles once the mover is
// destroyed. The id alone is not enough: `stop` leaves it unchanged, so a finished launch is told
// by the `Released` state until the next launch raises the id.
bool NodeMoveHelper::Handle::active() const {
    return mMover && !mToken.expired() && mMover->mLaunchId == mLaunchId && mMover->mState != State::Released;
}

void NodeMoveHelper::Handle::stop() const {
    if (active()) {
        mMover->stop();
    }
}

NodeMoveHelper::NodeMoveHelper() : mCtx(AppContext::current()) {}

// The timers of a mover that goes with its pool are the timer service's to drop: their owner
// token expires with it.
NodeMoveHelper::~NodeMoveHelper() = default;

Timer& NodeMoveHelper::timer() const { return mCtx.game().timer(); }

// The game timer counts milliseconds; the flight's start and end times are kept in seconds on this
// same clock, so they can be subtracted directly.
double NodeMoveHelper::nowSeconds() const { return static_cast<double>(mCtx.game().getTimer()) / 1000.0; }

NodeMoveHelper::Handle NodeMoveHelper::play(const NodePtr& cusNode, const Vector3& fromPos, const NodePtr& targetNode,
                                            std::optional<double> speed, std::optional<double> scale,
                                            std::optional<double> totalTime, std::optional<double> cusDelayTime,
                                            CallBack callBack, std::optional<double> delayStopTime) {
    GAME_ASSERT(targetNode != nullptr, "NodeMoveHelper.play: no target node");
    // Only this launch passes a total time and a delay. The target is followed, so `checkFollow`
    // can re-aim the flight while it lasts.
    return launchLeg({MoveType::Move,
                      cusNode,
                      fromPos,
                      targetNode,
                      {},
                      speed.value_or(Speed::Bullet),
                      scale,
                      delayStopTime,
                      true,
                      totalTime,
                      cusDelayTime},
                     std::move(callBack));
}

NodeMoveHelper::Handle NodeMoveHelper::play2(const NodePtr& cusNode, const Vector3& fromPos, const Vector3& targetPos,
                                             std::optional<double> speed, std::optional<double> scale,
                                             CallBack callBack, std::optional<double> delayStopTime) {
    return launchLeg({MoveType::Move, cusNode, fromPos, nullptr, targetPos, speed.value_or(Speed::Bullet), scale,
                      delayStopTime, false},
                     std::move(callBack));
}

NodeMoveHelper::Handle NodeMoveHelper::cast(const NodePtr& cusNode, const Vector3& fromPos, const NodePtr& targetNode,
                                            std::optional<double> speed, std::optional<double> scale, double maxHeight,
                                            double maxDis, CallBack callBack) {
    GAME_ASSERT(targetNode != nullptr, "NodeMoveHelper.cast: no target node");
    // The shape is stored before `launchLeg`, which computes the first leg from it. The target is
    // not followed: the throw ends where the target stood at launch, even if it walks away.
    mCastShape = {maxHeight, maxDis, GridConsts::GridLength};
    return launchLeg(
        {MoveType::Cast, cusNode, fromPos, targetNode, {}, speed.value_or(Speed::MagicBall), scale, {}, false},
        std::move(callBack));
}

NodeMoveHelper::Handle NodeMoveHelper::cast2(const NodePtr& cusNode, const Vector3& fromPos, const Vector3& targetPos,
                                             std::optional<double> speed, std::optional<double> scale, double maxHeight,
                                             double maxDis, CallBack callBack) {
    mCastShape = {maxHeight, maxDis, GridConsts::GridLength};
    return launchLeg(
        {MoveType::Cast, cusNode, fromPos, nullptr, targetPos, speed.value_or(Speed::MagicBall), scale, {}, false},
        std::move(callBack));
}

NodeMoveHelper::Handle NodeMoveHelper::screw(const NodePtr& cusNode, const Vector3& fromPos, const NodePtr& targetNode,
                                             std::optional<double> speed, std::optional<double> scale, double maxRadius,
                                             double minRadius, double stepAngle, CallBack callBack) {
    GAME_ASSERT(targetNode != nullptr, "NodeMoveHelper.screw: no target node");
    // As with a cast, the shape has to be in place before the launch, and the target's position is
    // read once.
    mScrewShape = {maxRadius, minRadius, stepAngle};
    return launchLeg(
        {MoveType::Screw, cusNode, fromPos, targetNode, {}, speed.value_or(Speed::Bullet), scale, {}, false},
        std::move(callBack));
}

NodeMoveHelper::Handle NodeMoveHelper::arc(const NodePtr& cusNode, const Vector3& fromPos, const NodePtr& targetNode,
                                           std::optional<double> speed, std::optional<double> scale, double radius,
                                           bool isRight, CallBack callBack, std::optional<double> delayStopTime) {
    GAME_ASSERT(targetNode != nullptr, "NodeMoveHelper.arc: no target node");
    // This flight follows its target, but the arc shape serves the first leg only: a re-aim
    // continues in a straight line.
    mArcShape = {radius, isRight};
    return launchLeg(
        {MoveType::Arc, cusNode, fromPos, targetNode, {}, speed.value_or(Speed::MagicBall), scale, delayStopTime, true},
        std::move(callBack));
}

NodeMoveHelper::Handle NodeMoveHelper::arc2(const NodePtr& cusNode, const Vector3& fromPos, const Vector3& targetPos,
                                            std::optional<double> speed, std::optional<double> scale, double radius,
                                            bool isRight, CallBack callBack, std::optional<double> delayStopTime) {
    mArcShape = {radius, isRight};
    return launchLeg({MoveType::Arc, cusNode, fromPos, nullptr, targetPos, speed.value_or(Speed::Bullet), scale,
                      delayStopTime, false},
                     std::move(callBack));
}

// Every launch, in the order the flight needs: a fresh start, the node on its start point and
// the end point taken, the path parameters, the first leg, the frames, then the follow check.
NodeMoveHelper::Handle NodeMoveHelper::launchLeg(const Launch& l, CallBack callBack) {
    GAME_ASSERT(l.node != nullptr, "NodeMoveHelper: no node to move");
    // Nothing of an earlier flight of this mover goes on.
    killFrameTimer();
    // The timers are ended one by one instead of through `stop`, which would also wipe the path
    // shape the caller has just stored and give a mover in use back to the pool.
    stopCheckFollow();
    stopDelayStopTimer();
    mDynamicCalcSpeed = false;
    // Raising the id cuts off handles and timer callbacks of earlier launches, as they compare
    // against the number they captured.
    ++mLaunchId;
    const uint64_t id = mLaunchId;
    mState = State::Flying;

    mNode = l.node;
    mCallBack = std::move(callBack);
    mMoveType = l.type;
    mSpeed = l.speed;
    // Only the x scale is read, so the blend treats the node as uniformly scaled.
    mStartScale = l.node->getScale().x;
    mTargetScale = l.scale.value_or(1);
    // The leg takes its start from the node's position, so the node must stand on the start point
    // before `updateFirstLeg` runs.
    l.node->setPosition(l.from);
    // A target that is not followed is read once.
    mEndPos = l.target ? l.target->getWorldPosition() : l.point;
    mTargetNode = l.follow ? l.target : nullptr;

    // Milliseconds become seconds here: 300 gives 0.3. An absent value gives 0, which makes
    // `moveComplete` stop at once instead of resting.
    mDelayStopTime = l.delayStopTime.value_or(0) / 1000;
    if (l.totalTime && *l.totalTime > 0) {
        // The delay lengthens a timed flight; the node still starts at once.
        mDynamicCalcSpeed = true;
        mStartMoveTime = (static_cast<double>(mCtx.game().getTimer()) + l.delay.value_or(0)) / 1000;
        // With the clock at 10000, a total time of 500 and a delay of 200, the start is 10.2 and
        // the end 10.7, so the first leg is given 0.7 seconds.
        mEndMoveTime = mStartMoveTime + *l.totalTime / 1000;
    }
    // The result can be ignored: the launch record still owns the node, so the weak pointer locks.
    updateFirstLeg();
    move();
    // A leg that completed inside `move` has already released the mover.
    if (l.follow && mLaunchId == id && mState == State::Flying) {
        startCheckFollow();
    }
    // The local id is used because the callback may have relaunched this mover inside `move`; the
    // handle then refers to the finished launch and is inactive.
    return Handle(this, id);
}

// Builds a straight leg from the node's present position. With `update` set, the end point is
// first refreshed from the followed target; the first leg passes false because `launchLeg` has
// just read it.
bool NodeMoveHelper::updateMoveParams(bool update) {
    NodePtr node = mNode.lock();
    if (!node) {
        return false;
    }
    if (update) {
        if (NodePtr target = mTargetNode.lock()) {
            Vector3 p = target->getWorldPosition();
            if ((p - mEndPos).length() > 0) {
                mEndPos = p;
            }
        }
    }
    std::optional<double> timed;
    if (mDynamicCalcSpeed) {
        // A timed flight keeps its deadline through a re-aim, since the leg gets only the time
        // left: with an end of 10.7, a re-aim at 10.4 passes 0.3 seconds.
        timed = mEndMoveTime - nowSeconds();
    }
    mLeg = FlightLeg::straight(node->getPosition(), mEndPos, mSpeed, timed);
    if (!mDynamicCalcSpeed) {
        mSpeed = mLeg.speed(); // a raised speed stays for the later legs of the flight
    }
    node->setDirection(-mLeg.dir());
    return true;
}

bool NodeMoveHelper::updateFirstLeg() {
    NodePtr node = mNode.lock();
    if (!node) {
        return false;
    }
    const Vector3 start = node->getPosition();
    switch (mMoveType) {
    case MoveType::Cast: mLeg = FlightLeg::cast(start, mEndPos, mSpeed, mCastShape); break;
    case MoveType::Screw: mLeg = FlightLeg::screw(start, mEndPos, mSpeed, mScrewShape); break;
    case MoveType::Arc: mLeg = FlightLeg::arc(start, mEndPos, mSpeed, mArcShape); break;
    case MoveType::Cast3: mLeg = FlightLeg::cast3(start, mEndPos, mSpeed, mCastShape); break;
    // The straight case returns early because `updateMoveParams` builds the leg and turns the node
    // itself.
    case MoveType::Move: return updateMoveParams(false);
    }
    node->setDirection(-mLeg.dir());
    return true;
}

void NodeMoveHelper::move() {
    killFrameTimer();
    // A leg this short gets no frame timer. The callback then runs inside this call, so on return
    // the mover may be released or already on another launch.
    if (mLeg.moveTime() <= kInstantLeg) {
        moveComplete();
        return;
    }
    const uint64_t id = mLaunchId;
    mUpdateTimerId = timer().addFrameTimer(
        [id](NodeMoveHelper& self, double dt) {
            if (self.mLaunchId == id && self.mState == State::Flying) {
                self.step(dt);
            }
        },
        this);
}

// Blends linearly over the leg's time: from scale 1 to 2, 0.5 seconds into a 2 second leg gives
// 1.25. The clamp keeps the result from passing the target, from below when growing and from above
// when shrinking. A leg without time gives the target scale.
double NodeMoveHelper::calcScale() const {
    if (mStartScale == mTargetScale || !(mLeg.moveTime() > 0)) {
        return mLeg.moveTime() > 0 ? mStartScale : mTargetScale;
    }
    double s = mStartScale + (mTargetScale - mStartScale) * mLeg.timePos() / mLeg.moveTime();
    return mTargetScale > mStartScale ? std::min(s, mTargetScale) : std::max(s, mTargetScale);
}

void NodeMoveHelper::step(double dt) {
    NodePtr node = mNode.lock();
    if (!node) {
        // Nothing left to move, and nobody to tell of an arrival.
        stop();
        return;
    }
    // Written as a negation, the test also catches a NaN time, which would slip past the
    // comparison in `move`.
    if (!(mLeg.moveTime() > 0)) {
        moveComplete();
        return;
    }
    const double stepTime = mLeg.stepTime(dt);
    const Vector3 current = node->getPosition();
    const Vector3 next = mLeg.advance(current, stepTime);
    // The direction comes from the difference of two positions, so it is taken before the node is
    // moved.
    node->setDirection(-(next - current).normalized());
    const double scale = calcScale();
    if (mLeg.arrived()) {
        // Arrival uses the exact end point and target scale instead of the computed ones, so no
        // rounding error remains on the node.
        node->setPosition(mEndPos);
        node->setScale(mTargetScale);
        moveComplete();
    } else {
        node->setPosition(next);
        node->setScale(scale);
    }
}

void NodeMoveHelper::moveComplete() {
    stopCheckFollow();
    killFrameTimer();
    const uint64_t id = mLaunchId;
    // The callback is moved to a local because it may call `stop` or launch again, and both
    // replace `mCallBack` while it is still running. The state stays `Flying` meanwhile, so the
    // launch's handle still counts as active inside it.
    CallBack cb = std::move(mCallBack);
    mCallBack = {};
    try {
        cb();
    } catch (...) {
        // A failing callback still gives the mover back.
        if (mLaunchId == id && mState == State::Flying) {
            stop();
        }
        throw;
    }
    // The callback may have stopped the mover, and the pool may have handed it out again.
    if (mLaunchId != id || mState != State::Flying) {
        return;
    }
    stopDelayStopTimer();
    if (mDelayStopTime > 0) {
        // A resting mover has no frame or follow timer but still holds its node, and its handle
        // can end the rest early.
        mState = State::Resting;
        mDelayStopTimerIndex = timer().delayCallback(
            mDelayStopTime,
            [id](NodeMoveHelper& self) {
                if (self.mLaunchId == id && self.mState == State::Resting) {
                    // This timer has just fired, so its id is cleared to keep `stop` from killing
                    // it again.
                    self.mDelayStopTimerIndex = 0;
                    self.stop();
                }
            },
            this);
        mDelayStopTime = 0;
    } else {
        stop();
    }
}

void NodeMoveHelper::startCheckFollow() {
    stopCheckFollow();
    const uint64_t id = mLaunchId;
    mFollowCheckTimerIndex = timer().addTimer(
        kFollowCheckPeriod,
        [id](NodeMoveHelper& self) {
            if (self.mLaunchId == id && self.mState == State::Flying) {
                self.checkFollow();
            }
        },
        this);
}

void NodeMoveHelper::stopCheckFollow() {
    if (mFollowCheckTimerIndex != 0) {
        timer().killTimer(mFollowCheckTimerIndex);
        mFollowCheckTimerIndex = 0;
    }
}

void NodeMoveHelper::checkFollow() {
    NodePtr target = mTargetNode.lock();
    if (!target || mState != State::Flying) {
        // A target that is gone leaves the flight to its last end point.
        stopCheckFollow();
        return;
    }
    // The distance is measured from the current end point, not from the last check, so small moves
    // add up: a target walking 60 units per check is ignored at 60 and re-aimed at on 120, past
    // the limit of 100.
    if ((target->getWorldPosition() - mEndPos).length() <= kFollowDistance) {
        return;
    }
    killFrameTimer();
    mMoveType = MoveType::Move;
    // False means the node is gone, so the flight ends without its callback.
    if (!updateMoveParams(true)) {
        stop();
        return;
    }
    move();
}

void NodeMoveHelper::stopDelayStopTimer() {
    if (mDelayStopTimerIndex != 0) {
        timer().killTimer(mDelayStopTimerIndex);
        mDelayStopTimerIndex = 0;
    }
}

// An id of 0 stands for no timer, so repeated calls do nothing.
void NodeMoveHelper::killFrameTimer() {
    if (mUpdateTimerId != 0) {
        timer().killFrameTimer(mUpdateTimerId);
        mUpdateTimerId = 0;
    }
}

// Speed, scales and move type are left as they are, since `launchLeg` overwrites them. The path
// shapes are cleared here because a launch sets only its own.
void NodeMoveHelper::stop() {
    stopCheckFollow();
    stopDelayStopTimer();
    killFrameTimer();
    mNode.reset();
    mTargetNode.reset();
    mCallBack = {};
    mDynamicCalcSpeed = false;
    mStartMoveTime = 0;
    mEndMoveTime = 0;
    mEndPos = {};
    mLeg = {};
    mDelayStopTime = 0;
    mCastShape = {};
    mScrewShape = {};
    mArcShape = {};
    if (mState == State::Released) {
        return; // released before: the pool has it already, or another owner does
    }
    // The state changes before the mover is handed over, and nothing touches it afterwards, as the
    // pool may give it to a new owner.
    mState = State::Released;
    mCtx.modules().get<ObjectPool>().freeObject(*this);
}
