/*
 * Moves, turns and presents the own character through its scene actor, which is looked up afresh
 * on each use because it can leave the scene between calls. `moveTo` stores one walk and starts a
 * frame timer, `onWalkFrame` advances the actor, and `endWalk` kills the timer and drops the walk.
 * The action state is kept here, so it changes and is announced even while there is no actor.
 */
#include "game/role/RoleProxy.h"

#include <cmath>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneUtil.h"
#include "game/scene/vo/PlayerLivethingVo.h"

RoleProxy::~RoleProxy() = default;

// A missing scene model and a scene without the character both give null, so callers test one
// case.
Livething* RoleProxy::role() const {
    const auto* scene = mCtx.modules().find<SceneManager>();
    return scene ? scene->getRole() : nullptr;
}

bool RoleProxy::hasRole() const { return role() != nullptr; }

engine::Vector3 RoleProxy::getPosition3D() const {
    const Livething* r = role();
    return r ? r->getPosition() : engine::Vector3();
}

engine::Vector3 RoleProxy::getDirection() const {
    const Livething* r = role();
    return r ? r->getDirection() : engine::Vector3{0, 0, 1};
}

double RoleProxy::getRotation() const {
    const Livething* r = role();
    return r ? r->getRotation() : 0;
}

// The walk under way is dropped before the character is looked for, so a call that returns false
// has still ended it. A negative range counts as 0.
bool RoleProxy::moveTo(const engine::Vector3& point, double range, OwnerCallBack onArrive) {
    stopMove();
    if (!hasRole()) {
        return false;
    }
    mWalk = Walk{point, std::max(range, 0.0), std::move(onArrive), 0};
    mWalk->timerId = mCtx.game().timer().addFrameTimer<&RoleProxy::onWalkFrame>(this, "RoleWalk");
    setActionState(StateConsts::States::Move);
    return true;
}

void RoleProxy::stopMove() {
    if (!mWalk) {
        return;
    }
    endWalk();
}

// The walk is gone before the state changes, so a listener of that change finds `getIsMoving`
// false. Only Move falls back to Idle: a state set by someone else during the walk stays.
void RoleProxy::endWalk() {
    mCtx.game().timer().killFrameTimer(mWalk->timerId);
    mWalk.reset();
    if (mActionState == StateConsts::States::Move) {
        setActionState(StateConsts::States::Idle);
    }
}

void RoleProxy::onWalkFrame(double frameTime) {
    Livething* r = role();
    if (!r) {
        // The character left the scene: the walk ends without arriving.
        endWalk();
        return;
    }
    // The default speed serves when the actor's record is not a player's or its speed is not
    // positive.
    const auto* record = dynamic_cast<const PlayerLivethingVo*>(&r->getVo());
    const double speed = record && record->getSpeed() > 0 ? record->getSpeed() : MoveConst::DEFAULT_MOVE_SPEED;
    const engine::Vector3 from = r->getPosition();
    const double dx = mWalk->target.x - from.x;
    const double dz = mWalk->target.z - from.z;
    const double dist = std::hypot(dx, dz);
    // The range is in grid cells, the distances in world units. Height plays no part in either.
    const double reach = mWalk->range * GridConsts::GridLength;
    const double step = speed * std::max(frameTime, 0.0);
    if (dist > 0) {
        r->setDirection({dx, 0, dz});
    }
    // Within reach after this frame's step: stop where the reach begins (or on the point).
    const double move = std::min(step, std::max(dist - reach, 0.0));
    double x = from.x;
    double z = from.z;
    // On the exact point there is no direction, and the division would be by zero.
    if (dist > 0) {
        x += dx / dist * move;
        z += dz / dist * move;
    }
    r->setPosition({x, SceneUtil::getSceneHeight(mCtx, x, z), z});
    // With 5 left, a reach of 2 and a step of 4, the move is 3 and 2 remain, so the walk ends. A
    // step of 1 leaves 4 and the walk goes on.
    if (dist - move <= reach) {
        // The action is taken out first because `endWalk` destroys the walk that holds it. It runs
        // last, so it may start a new walk.
        OwnerCallBack arrive = std::move(mWalk->onArrive);
        endWalk();
        arrive();
    }
}

void RoleProxy::setActionState(StateConsts::States state) {
    if (state == mActionState) {
        return;
    }
    // Stored before the actor and the listeners are told, so whoever asks back reads the new
    // state.
    mActionState = state;
    // The actor answers the presentation with the same state.
    if (Livething* r = role()) {
        r->setActionState(state);
    }
    dispatchEvent(LivethingVoEvent::STATE_CHANGE, state);
}

void RoleProxy::setWhirlWindState(bool on) {
    RoleBaseVo& record = mCtx.modules().get<RoleManager>().getRoleBaseVo();
    if (record.isWhirlWindState() == on) {
        return;
    }
    record.setWhirlWindState(on);
    dispatchEvent(LivethingVoEvent::WHIRL_WIND_STATE_CHANGE, on);
}

void RoleProxy::shakeScreen(int shakeId, int64_t /*ownId*/, LivethingConst::LivethingType /*ownType*/,
                            int64_t attackerId, LivethingConst::LivethingType attackerType) {
    if (Livething* r = role()) {
        r->shakeScreen(shakeId, attackerId, attackerType);
        return;
    }
    // Without an actor the camera is shaken directly, and the attacker is not passed on.
    mCtx.modules().get<CameraController>().shakeScreen(shakeId, mCtx.hasGame() ? mCtx.game().getTimer() : 0);
}

int RoleProxy::getGridValueByWorldPos(double x, double z) const {
    const auto* scene = mCtx.modules().find<SceneManager>();
    if (!scene) {
        return 0;
    }
    // Floor, not a plain cast, keeps cells left of zero apart: half a cell below 0 is cell -1,
    // where a cast would give 0.
    return scene->getGridValue(int64_t(std::floor(x / GridConsts::GridLength)),
                               int64_t(std::floor(z / GridConsts::GridLength)));
}

// Takes a copy of the current values and replaces an earlier backup, so it must run before the
// camera is changed.
void RoleProxy::backupRoleCameraParams() {
    const CameraController& camera = mCtx.modules().get<CameraController>();
    mCameraBackup = CameraParams{camera.getOffset(), camera.getOffsetHeight(), camera.getPitch(), camera.getYaw()};
}
