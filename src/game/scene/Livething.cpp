/*
 * Runs a scene actor's timed actions on top of its shared record: walks, turns, rotations,
 * attacks, jump cuts, rushes and pushes. The record holds the position; the actor holds the
 * facing, the action state and, for all but rushes and pushes, a slot or timer id for the action
 * under way. The functions that end an action clear that slot before they notify whoever waits, so
 * a callback can start the next action. `enterScene` has to come first, since out of a scene an
 * attack is refused and the other timed actions finish at once.
 */
#include "game/scene/Livething.h"

#include <cmath>
#include <numbers>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/scene/Scene.h"
#include "game/scene/CameraController.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneObjectEvent.h"
#include "game/scene/SceneHooks.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/components/Sound3dComponent.h"
#include "game/scene/components/renderer/model/ModelComponent.h"
#include "game/scene/vo/ExMoveVo.h"
#include "game/scene/vo/LivethingVo.h"

namespace {
// Drops the height and scales to length 1: (3, 7, 4) has the horizontal length 5 and becomes (0.6,
// 0, 0.8). A vector with no horizontal part would divide by zero, so it yields the fallback.
engine::Vector3 horizontalUnit(const engine::Vector3& d, const engine::Vector3& fallback) {
    const double len = std::hypot(d.x, d.z);
    return len > 0 ? engine::Vector3{d.x / len, 0, d.z / len} : fallback;
}
} // namespace

Livething::Livething(std::shared_ptr<LivethingVo> vo) : mVo(std::move(vo)) {}

Livething::~Livething() {
    // The record is shared and may outlive the actor, and its position observer points back here,
    // so it is detached first.
    leaveHitShapes();
    if (mJumpCut) {
        mJumpCut->timerId = 0;
        // The jump counts as broken: its callback gets true and the actor is not moved to the
        // landing point.
        finishJumpCut(true);
    }
    // Whoever waits on a turn hears of its end even when the actor goes first.
    if (mTurn) {
        // The timer drops a registration whose owner is gone: nothing to kill.
        mTurn->timerId = 0;
        finishTurn();
    }
}

int64_t Livething::getID() const { return mVo->getID(); }

LivethingConst::LivethingType Livething::getType() const { return mVo->getType(); }

bool Livething::isRole() const { return mVo->isRole(); }

bool Livething::isOwerPet() const {
    const LivethingVo* owner = mVo->getOwnerVo();
    return isPet() && owner && owner->isRole();
}

bool Livething::isDead() const { return mVo->isDead(); }

bool Livething::getCanHit() const { return mVo->getCanHit(); }

// Being in the scene is not enough: with a view mask of 0 the actor counts as inactive, and
// `startAttack` refuses it.
bool Livething::isActived() const { return mInScene && mVo->getViewMask() != 0; }

const engine::Vector3& Livething::getPosition() const { return mVo->getPosition(); }

void Livething::setPosition(const engine::Vector3& p) {
    mVo->setPosition(p);
    // The own actor's moves are tested against the scene's trigger areas.
    if (mInScene && mCtx != nullptr && isRole()) {
        if (auto* scene = mCtx->modules().find<SceneManager>()) {
            scene->updateTriggerAreas();
        }
    }
}

void Livething::executeExMove(const ExMoveVo& move) {
    // Both ground coordinates are required. The height comes from the scene at that point, or
    // stays as it is without a context.
    if (!move.posX || !move.posZ) {
        return;
    }
    const double y = mCtx ? SceneUtil::getSceneHeight(*mCtx, *move.posX, *move.posZ) : getPosition().y;
    setPosition({*move.posX, y, *move.posZ});
    noteAction("executeExMove", move.type.value_or(0));
}

void Livething::setDirection(const engine::Vector3& d) { mDirection = horizontalUnit(d, mDirection); }

// Degrees from the z axis towards x, hence x as the first argument: facing (0, 0, 1) gives 0, (1,
// 0, 0) gives 90 and (-1, 0, 0) gives -90.
double Livething::getRotation() const { return std::atan2(mDirection.x, mDirection.z) * 180.0 / std::numbers::pi; }

void Livething::startTurn(const engine::Vector3& dir, double seconds, double, OwnerCallBack callback) {
    // A turn still under way is completed, not dropped: its facing is applied and its callback
    // called before the new one is stored.
    if (mTurn) {
        finishTurn();
    }
    mTurn = Turn{horizontalUnit(dir, mDirection), std::move(callback), 0};
    // Only an idle actor shows the turn state; one that walks or attacks keeps its own state and
    // still gets the new facing at the end.
    if (mActionState == StateConsts::States::Idle) {
        changeActionState(StateConsts::States::AttackTurn);
    }
    noteAction("doAttackTurn", std::lround(seconds * 1000));
    if (seconds <= 0 || !mInScene || mCtx == nullptr) {
        finishTurn();
        return;
    }
    Timer& timer = mCtx->game().timer();
    mTurn->timerId = timer.delayCallback(
        seconds,
        [](Livething& self) {
            // The timer has just fired, so its id is cleared and `finishTurn` has nothing to kill.
            self.mTurn->timerId = 0;
            self.finishTurn();
        },
        this);
}

void Livething::finishTurn() {
    // A turn must be pending, as the slot is read without a check. It is moved out and the slot
    // emptied first, so the state event or the callback can start another turn.
    Turn turn = std::move(*mTurn);
    mTurn.reset();
    if (turn.timerId != 0 && mCtx != nullptr) {
        mCtx->game().timer().killTimer(turn.timerId);
    }
    if (mActionState == StateConsts::States::AttackTurn) {
        changeActionState(StateConsts::States::Idle);
    }
    // The facing changes in one go here; until the turn ends `getRotation` still gives the old
    // angle.
    mDirection = turn.dir;
    turn.callback();
}

std::shared_ptr<engine::Node> Livething::getHitNode(bool attackerIsMounted) const {
    // The mounted node is used only when one was set; a mounted attacker otherwise gets the
    // ordinary node, which may be null.
    if (attackerIsMounted && mMountedHitNode) {
        return mMountedHitNode;
    }
    return mHitNode;
}

void Livething::setHitNodes(std::shared_ptr<engine::Node> hit, std::shared_ptr<engine::Node> mountedHit) {
    mHitNode = std::move(hit);
    mMountedHitNode = std::move(mountedHit);
}

std::shared_ptr<engine::Node> Livething::getHitNode(bool hitNode, bool attackerIsUpHorse) const {
    // Without `hitNode` the answer is the bosom node, whether or not the attacker is mounted.
    if (hitNode) {
        return getHitNode(attackerIsUpHorse);
    }
    return mBosomNode;
}

void Livething::playGodShieldHitEffect() {
    if (!mCtx || !mBodyNode) {
        return;
    }
    noteAction("playGodShieldHitEffect");
    // The hooks module and the single hook are both optional; without them the action is noted and
    // nothing is shown.
    if (auto* hooks = mCtx->modules().find<SceneHooks>(); hooks && hooks->playGodShieldHitEffect) {
        hooks->playGodShieldHitEffect(*this);
    }
}

void Livething::flyText(LivethingConst::LivethingType attackerType, const engine::Vector3& sourcePoint,
                        const engine::Vector3& targetPoint, int hurtType, int64_t value, FlyTextType style) {
    if (!mCtx) {
        return;
    }
    noteAction("flyText", value);
    if (auto* hooks = mCtx->modules().find<SceneHooks>(); hooks && hooks->flyText) {
        hooks->flyText(*this, attackerType, sourcePoint, targetPoint, hurtType, value, style);
    }
}

void Livething::playHitEffect(int hitEffectType) {
    // Stamped with the game clock, or 0 without a game. The counter beside it tells apart two hits
    // of the same type within one millisecond.
    mHitFlash = HitFlash{hitEffectType, mCtx && mCtx->hasGame() ? mCtx->game().getTimer() : 0};
    ++mHitFlashCount;
    noteAction("playHitEffect", hitEffectType);
}

void Livething::shakeScreen(int preset, int64_t /*targetId*/, LivethingConst::LivethingType /*targetType*/) {
    if (!mCtx) {
        return;
    }
    noteAction("shakeScreen", preset);
    // The camera keeps one request, so this replaces the previous shake; the target plays no part.
    mCtx->modules().get<CameraController>().shakeScreen(preset, mCtx->hasGame() ? mCtx->game().getTimer() : 0);
}

void Livething::showTalk(std::string text, int64_t time, int kind, TalkSide side, bool sameSpeaker) {
    mTalk = Talk{std::move(text), time, kind, side, sameSpeaker};
}

void Livething::changeActionState(StateConsts::States state) {
    if (state == mActionState) {
        return;
    }
    // Stored before the event so that listeners read the new state. Setting the same state again
    // is silent.
    mActionState = state;
    dispatchEvent(LivethingVoEvent::STATE_CHANGE, state);
}

void Livething::setViewMask(int64_t mask) {
    // The event marks the step from inactive to active: a mask going from 0 to 1 sends it, from 1
    // to 3 does not. A mask set before `enterScene` sends nothing, because activity also needs the
    // scene.
    const bool was = isActived();
    mVo->setViewMask(mask);
    if (!was && isActived() && isPlayer()) {
        dispatchEvent(SceneObjectEvent::LocalEvent::PLAYER_INIT_COMPLETE, SceneObjectEventVo{this});
    }
}

void Livething::enterScene(AppContext& ctx, int64_t clientId) {
    // Kept as a plain pointer, so the context must outlive its use here. `leaveScene` does not
    // clear it, as ending the pending actions needs the timer.
    mCtx = &ctx;
    mClientID = clientId;
    mInScene = true;
}

void Livething::setVolume(double v) {
    mVolume = v;
    refreshHitShape();
}

engine::Cylinder Livething::hitCylinder() const { return {getPosition(), mVolume, LivethingConst::HIT_SHAPE_HEIGHT}; }

void Livething::joinHitShapes(const std::shared_ptr<engine::Scene>& scene) {
    // Leaving first keeps the actor at one shape when it joins again or changes scene; a null
    // scene therefore just leaves.
    leaveHitShapes();
    if (!scene) {
        return;
    }
    engine::Drawable d;
    d.flags = LivethingConst::HIT_SHAPE_FLAG;
    d.shape = hitCylinder();
    // Ties the shape to the actor's client id, which `enterScene` sets, so that call has to come
    // before this one.
    d.params.emplace_back(LivethingConst::FIND_TYPE_ID, mClientID);
    mHitShape = scene->getHitShapes().add(std::move(d));
    mHitScene = scene;
    // Moves the shape along with the record's position. The lambda holds a bare `this`, so
    // `leaveHitShapes` must remove it before the actor is gone.
    mVo->setPositionObserver([this] { refreshHitShape(); });
}

void Livething::leaveHitShapes() {
    if (mHitShape == 0) {
        return;
    }
    // The scene is held weakly; when it no longer exists there is nothing to remove and only the
    // actor's own side is reset.
    if (auto scene = mHitScene.lock()) {
        scene->getHitShapes().remove(mHitShape);
    }
    mHitShape = 0;
    mHitScene.reset();
    mVo->setPositionObserver(nullptr);
}

void Livething::refreshHitShape() {
    if (mHitShape == 0) {
        return;
    }
    if (auto scene = mHitScene.lock()) {
        scene->getHitShapes().setShape(mHitShape, hitCylinder());
    }
}

void Livething::leaveScene() {
    // Cleared before anything is ended: a callback below that asks for a new walk, turn or jump
    // then finds the actor out of the scene, and that action finishes at once instead of leaving a
    // timer behind.
    mInScene = false;
    if (mJumpCut) {
        // A broken jump leaves the actor where it stands, whereas the turn and rotation ended
        // below still take their target facing.
        finishJumpCut(true);
    }
    if (mTurn) {
        finishTurn();
    }
    // What waits on the actor hears of the end of its walk and rotation.
    endWalk();
    if (isRotating()) {
        endRotation();
    }
    if (mUnlockTimer != 0) {
        unlockAttack();
    }
    if (mSound3d) {
        mSound3d->stop();
    }
}

void Livething::movePath(std::vector<engine::Vector3> path, int moveType, std::function<void()> onComplete) {
    // The replaced walk's `onComplete` runs here although its goal was not reached. It is also
    // called for an empty path, a stop or a wall, so it means that the walk ended, not that the
    // actor arrived.
    endWalk();
    mWalk = Walk{std::move(path), 0, moveType, std::move(onComplete), 0};
    noteAction("movePath", moveType);
    if (mWalk->path.empty() || !mInScene || mCtx == nullptr) {
        endWalk();
        return;
    }
    changeActionState(StateConsts::States::Move);
    mWalk->lastMs = mCtx->game().getTimer();
    mWalk->timerId = mCtx->game().timer().addFrameTimer<&Livething::onWalkFrame>(this, "LivethingWalk");
}

void Livething::stopMove() { endWalk(); }

void Livething::onWalkFrame(double) {
    if (!mWalk || mCtx == nullptr) {
        return;
    }
    const int64_t now = mCtx->game().getTimer();
    // The distance for this frame, from the real time elapsed: a speed of 300 over 20 ms would
    // give 6 units.
    double step = MoveConst::DEFAULT_MOVE_SPEED * static_cast<double>(now - mWalk->lastMs) / 1000.0;
    mWalk->lastMs = now;
    engine::Vector3 at = getPosition();
    // One frame may pass several points. With 10 units to spend and points 4 and then 8 units
    // apart, the actor reaches the first and goes the remaining 6 towards the second.
    while (mWalk->next < mWalk->path.size()) {
        const engine::Vector3& to = mWalk->path[mWalk->next];
        const double dx = to.x - at.x;
        const double dz = to.z - at.z;
        const double d = std::hypot(dx, dz);
        // Also keeps the division below defined: a repeated point has the distance 0, is never
        // greater than the step and is simply passed.
        if (d > step) {
            at = {at.x + dx / d * step, at.y, at.z + dz / d * step};
            setDirection({dx, 0, dz});
            break;
        }
        step -= d;
        at = to;
        ++mWalk->next;
    }
    if (mCtx) {
        // The ground decides the height, so the heights given in the path are overwritten.
        at.y = SceneUtil::getSceneHeight(*mCtx, at.x, at.z);
    }
    // The own actor's step stops at a blocking wall.
    if (isRole()) {
        auto* scene = mCtx->modules().find<SceneManager>();
        // Tested before the position is written, so a blocked step is not taken even in part and
        // the walk ends at the last free position.
        if (scene != nullptr && !scene->checkRoleStep(getPosition(), at)) {
            endWalk();
            return;
        }
    }
    setPosition(at);
    // Checked after the move, so `onComplete` finds the actor already standing on the last point.
    if (mWalk->next >= mWalk->path.size()) {
        endWalk();
    }
}

void Livething::endWalk() {
    if (!mWalk) {
        return;
    }
    // Moved out and the slot emptied before any listener runs, so `onComplete` can start the next
    // path without this walk ending it.
    Walk walk = std::move(*mWalk);
    mWalk.reset();
    if (walk.timerId != 0 && mCtx != nullptr) {
        mCtx->game().timer().killFrameTimer(walk.timerId);
    }
    // An attack or jump begun during the walk has its own state by now, which must not be cut back
    // to idle.
    if (mActionState == StateConsts::States::Move) {
        changeActionState(StateConsts::States::Idle);
    }
    if (walk.onComplete) {
        walk.onComplete();
    }
}

void Livething::startProcessRotationByDirection(const engine::Vector3& dir, double seconds, double) {
    // Unlike a turn, a replaced rotation is not completed: its timer is killed without
    // `TURN_COMPLETE`, and only the newer one will send it.
    if (mRotationTimer != 0 && mCtx != nullptr) {
        mCtx->game().timer().killTimer(mRotationTimer);
    }
    mRotationTimer = 0;
    mRotationDir = horizontalUnit(dir, mDirection);
    mRotating = true;
    noteAction("startProcessRotationByDirection", std::lround(seconds * 1000));
    if (seconds <= 0 || !mInScene || mCtx == nullptr) {
        endRotation();
        return;
    }
    mRotationTimer = mCtx->game().timer().delayCallback(
        seconds,
        [](Livething& self) {
            self.mRotationTimer = 0;
            self.endRotation();
        },
        this);
}

void Livething::endRotation() {
    if (mRotationTimer != 0 && mCtx != nullptr) {
        mCtx->game().timer().killTimer(mRotationTimer);
    }
    mRotationTimer = 0;
    mRotating = false;
    // The facing is set and the rotating flag cleared before the event, so a listener sees the
    // finished rotation and can start another.
    mDirection = mRotationDir;
    dispatchEvent(LivethingVoEvent::TURN_COMPLETE);
}

bool Livething::startAttack(int64_t skillId, const engine::Vector3& point, OwnerCallBack unlock) {
    using StateConsts::States;
    if (!isActived() || isDead() || mCtx == nullptr || mActionState == States::Jump || mActionState == States::Sing ||
        mActionState == States::Collect || mActionState == States::Dead) {
        // A refused attack drops `unlock` without calling it; the caller has to act on the false.
        // Walking is no ground for refusal.
        return false;
    }
    if (mUnlockTimer != 0) {
        // The earlier attack's callback has to run before `mUnlock` is overwritten. This also
        // takes the state back to idle, so the new attack sends its own state change instead of
        // being swallowed as equal.
        unlockAttack();
    }
    // The facing is the turn's: a rotation under way goes on.
    mAttackPoint = point;
    changeActionState(States::Attack);
    mUnlock = std::move(unlock);
    noteAction("doAttack", skillId);
    // The constant is in milliseconds and the timer takes seconds.
    mUnlockTimer = mCtx->game().timer().delayCallback(
        ATTACK_STATE_TIME / 1000.0,
        [](Livething& self) {
            self.mUnlockTimer = 0;
            self.unlockAttack();
        },
        this);
    return true;
}

void Livething::unlockAttack() {
    if (mUnlockTimer != 0 && mCtx != nullptr) {
        mCtx->game().timer().killTimer(mUnlockTimer);
    }
    mUnlockTimer = 0;
    if (mActionState == StateConsts::States::Attack) {
        changeActionState(StateConsts::States::Idle);
    }
    // Taken out before the call: a callback that starts the next attack stores a new `mUnlock`,
    // which clearing afterwards would wipe.
    OwnerCallBack unlock = std::move(mUnlock);
    mUnlock = {};
    unlock();
}

std::shared_ptr<engine::Node> Livething::getNodeByName(std::string_view name) const {
    return mBodyNode ? mBodyNode->getChild(name, true) : nullptr;
}

std::shared_ptr<engine::Node> Livething::getFireNode(bool isRight) const {
    return getNodeByName(isRight ? kRightFireNode : kLeftFireNode);
}

void Livething::doJumpCut(int64_t skillId, const engine::Vector3& /*point*/, const engine::Vector3& movePoint,
                          std::function<void(bool)> callback) {
    if (mJumpCut) {
        finishJumpCut(true);
    }
    noteAction("doJumpCut", skillId);
    mJumpCut = JumpCut{movePoint, std::move(callback), 0};
    // Out of a scene the jump is reported as broken and the position stays unchanged.
    if (!mInScene || mCtx == nullptr) {
        finishJumpCut(true);
        return;
    }
    changeActionState(StateConsts::States::Jump);
    mJumpCut->timerId = mCtx->game().timer().delayCallback(
        JUMP_CUT_TIME / 1000.0,
        [](Livething& self) {
            self.mJumpCut->timerId = 0;
            self.finishJumpCut(false);
        },
        this);
}

void Livething::finishJumpCut(bool broken) {
    if (!mJumpCut) {
        return;
    }
    JumpCut jump = std::move(*mJumpCut);
    mJumpCut.reset();
    if (jump.timerId != 0 && mCtx != nullptr) {
        mCtx->game().timer().killTimer(jump.timerId);
    }
    if (mActionState == StateConsts::States::Jump) {
        changeActionState(StateConsts::States::Idle);
    }
    if (!broken) {
        // `setPosition` writes the record only, so the body node, when there is one, is moved
        // separately.
        setPosition(jump.movePoint);
        if (mBodyNode) {
            mBodyNode->setPosition(jump.movePoint);
        }
    }
    noteAction("landJumpCut", broken ? 1 : 0);
    if (jump.callback) {
        jump.callback(broken);
    }
}

void Livething::doRush(int64_t skillId, const engine::Vector3& point, const engine::Vector3& movePoint,
                       std::function<void()> onComplete, double speed, bool flag1, std::optional<bool> flag2) {
    // The point and flags are only remembered in the request; the movement itself uses `movePoint`
    // and `speed`.
    mLastRush = MoveRequest{skillId, point, movePoint, speed, flag1, flag2};
    noteAction("doRush", skillId);
    moveTo(movePoint, std::move(onComplete), speed, "rushEnd");
}

void Livething::doPush(int64_t skillId, const engine::Vector3& point, const engine::Vector3& movePoint,
                       std::function<void()> onComplete) {
    mLastPush = MoveRequest{skillId, point, movePoint, MoveConst::MOVE_SPEED_JUMP_CUT, false, std::nullopt};
    noteAction("doPush", skillId);
    moveTo(movePoint, std::move(onComplete), MoveConst::MOVE_SPEED_JUMP_CUT, "pushEnd");
}

void Livething::moveTo(const engine::Vector3& movePoint, std::function<void()> onComplete, double speed,
                       std::string_view endAction) {
    // Completes on the spot, without moving or noting the end action. The speed test also keeps
    // the division below defined.
    if (!mInScene || mCtx == nullptr || speed <= 0) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    const engine::Vector3 from = getPosition();
    // Horizontal distance only: 30 along x and 40 along z make 50 units, which at a speed of 100
    // take 0.5 seconds.
    const double seconds = std::hypot(movePoint.x - from.x, movePoint.z - from.z) / speed;
    mCtx->game().timer().delayCallback(
        seconds,
        [movePoint, endAction, onComplete = std::move(onComplete)](Livething& self) {
            // An actor that has left the scene meanwhile is not moved, but `onComplete` still
            // runs.
            if (self.mInScene) {
                self.setPosition(movePoint);
                if (self.mBodyNode) {
                    self.mBodyNode->setPosition(movePoint);
                }
            }
            self.noteAction(endAction);
            if (onComplete) {
                onComplete();
            }
        },
        this);
}

void Livething::playAnimation(const AnimationRequest& request) {
    // Remembered even when there is no model to play it.
    mLastAnimation = request.animation;
    noteAction("playAnimation", request.loop ? 1 : 0);
    if (mModel) {
        mModel->playAnimation(request);
    }
}

void Livething::showCalcAreaEffect(int64_t skillId, const engine::Vector3&) {
    noteAction("showCalcAreaEffect", skillId);
}

void Livething::playAudioEffect(const std::string& name) {
    if (mCtx == nullptr || name.empty()) {
        return;
    }
    // Made on the first sound and reused after that; `leaveScene` stops it.
    if (!mSound3d) {
        mSound3d = std::make_shared<Sound3dComponent>(*mCtx);
    }
    mSound3d->play(name, getPosition());
}
