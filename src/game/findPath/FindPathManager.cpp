/*
 * Walks the role along a computed path one point at a time. findElement() stores the request and
 * its points, walkNext() starts a single move, and its completion comes back through onStep(),
 * which advances the index and calls walkNext() again until onArrive() finishes. The travel number
 * ties these calls together: replacing, cancelling or resetting raises it, so a late completion of
 * an older move is ignored.
 */
#include "game/findPath/FindPathManager.h"

#include <string>

#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/findPath/FindPathEvents.h"
#include "game/move/MoveUtil.h"
#include "game/role/RoleProxy.h"
#include "game/scene/GridConsts.h"
#include "game/scene/MoveConst.h"
#include "game/scene/PathFinder.h"
#include "game/scene/SceneManager.h"

FindPathManager::FindPathManager(AppContext& ctx) : Model(ctx) {
    ctx.globalEvents().addEventListener<&FindPathManager::onFindElement>(Event::FIND_ELEMENT, this);
}

void FindPathManager::setIsAutoFindPath(bool on) {
    if (on == mIsAutoFindPath) {
        return;
    }
    mIsAutoFindPath = on;
    dispatchEvent(LocalEvent::FIND_PATH_STATE_CHAGNE);
}

void FindPathManager::findElement(const FindVo& vo) {
    auto& m = ctx().modules();
    const bool here = vo.sceneTid == m.get<SceneManager>().curSceneTid();
    std::vector<engine::Vector3> path;
    if (here) {
        path = m.get<PathFinder>().findPath(m.get<RoleProxy>().getPosition3D(), vo.targetPos);
        if (path.empty()) {
            // Nothing reaches the target: the travel under way, if any, goes on.
            return;
        }
    }
    // Raised only once a path is known, so a failed request does not invalidate the travel under
    // way.
    const int64_t travel = ++mTravel;
    mFindVo = vo;
    mWalking = false;
    mPoints = std::move(path);
    // The first point is where the role stands.
    mNext = mPoints.empty() ? 0 : 1;
    if (!here) {
        // It cannot arrive until travel between scenes exists.
        log_warn("travel to another scene recorded: " + std::to_string(vo.sceneTid));
    }
    setIsAutoFindPath(true);
    dispatchEvent(LocalEvent::FIND_PATH_POINTS_CHANGE);
    if (here) {
        walkNext(travel);
    }
}

void FindPathManager::walkNext(int64_t travel) {
    if (mNext >= mPoints.size()) {
        onArrive(travel);
        return;
    }
    const bool last = mNext + 1 == mPoints.size();
    // Intermediate points must be reached exactly; just the last one allows a distance, converted
    // from world units to grid units by dividing by the grid length.
    const double range = last && mFindVo ? mFindVo->range / GridConsts::GridLength : 0;
    mWalking = MoveUtil::roleMoveTo(
        ctx(), mPoints[mNext], range, MoveConst::MoveType::Move, [travel](FindPathManager& m) { m.onStep(travel); },
        this);
}

void FindPathManager::onStep(int64_t travel) {
    if (travel != mTravel || mNext >= mPoints.size()) {
        return;
    }
    // Copied because a listener of the step event may replace or clear the points.
    const engine::Vector3 reached = mPoints[mNext];
    ++mNext;
    dispatchEvent(LocalEvent::MOVE_STEP_COMPLETE, reached);
    // That listener may also have cancelled or replaced the travel; the old one must then not walk
    // on.
    if (travel == mTravel) {
        walkNext(travel);
    }
}

void FindPathManager::onArrive(int64_t travel) {
    if (travel != mTravel || !mFindVo) {
        return;
    }
    // The callback is copied before the request is dropped and runs after all state is cleared, so
    // it can start a new travel without having it wiped here.
    const OwnerCallBack done = mFindVo->callBack;
    mFindVo.reset();
    mWalking = false;
    dropPoints();
    setIsAutoFindPath(false);
    done();
}

void FindPathManager::dropPoints() {
    mNext = 0;
    if (!mPoints.empty()) {
        mPoints.clear();
        dispatchEvent(LocalEvent::FIND_PATH_POINTS_CHANGE);
    }
}

void FindPathManager::cancelAutoPath() {
    if (!mIsAutoFindPath) {
        return;
    }
    // Raised before the role is stopped, so a completion arriving from the stopped move no longer
    // matches.
    ++mTravel;
    mFindVo.reset();
    if (mWalking) {
        mWalking = false;
        ctx().modules().get<RoleProxy>().stopMove();
    }
    dropPoints();
    setIsAutoFindPath(false);
    dispatchEvent(LocalEvent::FIND_PATH_CANCEL);
}

void FindPathManager::reset() {
    // The number goes up rather than back to 0, otherwise a late step could match a new travel.
    // Unlike cancelAutoPath(), this sends no events and does not stop the role.
    ++mTravel;
    mIsAutoFindPath = false;
    mFindVo.reset();
    mWalking = false;
    mPoints.clear();
    mNext = 0;
}
