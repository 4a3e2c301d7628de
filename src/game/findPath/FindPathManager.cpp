#include "game/findPath/FindPathManager.h"

#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/findPath/FindPathEvents.h"
#include "game/move/MoveUtil.h"
#include "game/role/RoleProxy.h"
#include "game/scene/GridConsts.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneManager.h"

FindPathManager::FindPathManager(AppContext& ctx) : Model(ctx) {
    ctx.globalEvents().addEventListener<&FindPathManager::onFindElement>(Event::FIND_ELEMENT, this);
}

void FindPathManager::findElement(const FindVo& vo) {
    const int64_t travel = ++mTravel;
    mFindVo = vo;
    mIsAutoFindPath = true;
    mWalking = false;
    if (vo.sceneTid != ctx().modules().get<SceneManager>().curSceneTid()) {
        return;
    }
    mWalking = MoveUtil::roleMoveTo(
        ctx(), vo.targetPos, vo.range / GridConsts::GridLength, MoveConst::MoveType::Move,
        [travel](FindPathManager& m) { m.onArrive(travel); }, this);
}

void FindPathManager::onArrive(int64_t travel) {
    if (travel != mTravel || !mFindVo) {
        return;
    }
    const OwnerCallBack done = mFindVo->callBack;
    mFindVo.reset();
    mIsAutoFindPath = false;
    mWalking = false;
    done();
}

void FindPathManager::cancelAutoPath() {
    if (!mIsAutoFindPath) {
        return;
    }
    ++mTravel;
    mIsAutoFindPath = false;
    mFindVo.reset();
    if (mWalking) {
        mWalking = false;
        ctx().modules().get<RoleProxy>().stopMove();
    }
    dispatchEvent(LocalEvent::FIND_PATH_CANCEL);
}

void FindPathManager::reset() {
    ++mTravel;
    mIsAutoFindPath = false;
    mFindVo.reset();
    mWalking = false;
}
