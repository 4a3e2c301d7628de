/*
 * Ties hunting to a fixed start point instead of to the player. attackDistance and meetCheck both
 * measure from mStartPoint, so wandering does not shift the hunting area, while walkBackToStart
 * measures how far the player has strayed from it. A derived strategy supplies its own point and
 * outer range through the protected constructor.
 */
#include "game/autoFight/ctrls/TitanDupAutoFightCtrl.h"

#include <cmath>
#include <limits>

#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/fight/utils/FightUtil.h"
#include "game/role/RoleProxy.h"
#include "game/scene/GridConsts.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/role/model/AutoFightManager.h"

namespace {
// Distance on the ground: y is ignored, so the start point can carry a height of 0.
double planar(const engine::Vector3& a, const engine::Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }
} // namespace

TitanDupAutoFightCtrl::TitanDupAutoFightCtrl(AppContext& ctx) : TitanDupAutoFightCtrl(ctx, {32004, 0, 32645}, 1800) {}

TitanDupAutoFightCtrl::TitanDupAutoFightCtrl(AppContext& ctx, engine::Vector3 startPoint, double outRange)
    : AutoFightBaseCtrl(ctx), mStartPoint(startPoint), mOutRangel(outRange) {}

// Measured from the start point, not from the player.
double TitanDupAutoFightCtrl::attackDistance(const Livething& thing) const {
    // The answer -1 marks a monster out of range, so it must not be read as a very near one. With
    // mRangel 1500, a monster at 1500 gives 1500 and one at 1501 gives -1.
    const double dis = planar(mStartPoint, thing.getPosition());
    return dis > mRangel ? -1 : dis;
}

void TitanDupAutoFightCtrl::walkBackToStart() {
    const double dis = planar(ctx().modules().get<RoleProxy>().getPosition3D(), mStartPoint);
    if (AutoFightRules::walksBackToStart(dis, mOutRangel, GridConsts::GridLength)) {
        startMeet(0, mStartPoint.x, mStartPoint.z);
    }
}

void TitanDupAutoFightCtrl::findMonsterPoint() { walkBackToStart(); }

bool TitanDupAutoFightCtrl::meetCheck() {
    Livething* best = nullptr;
    // The strict comparison below leaves out a monster at exactly mRangel, which attackDistance
    // still accepts.
    double bestDis = mRangel;
    for (const auto& [id, thing] : ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::Monster)) {
        if (!thing->getVoPtr()) {
            continue;
        }
        const double dis = planar(mStartPoint, thing->getPosition());
        if (dis < bestDis) {
            bestDis = dis;
            best = thing.get();
        }
    }
    // Only the nearest monster is tested. If it fails, the result is false even when another one
    // in range would pass.
    if (!isLivingShown(best)) {
        return false;
    }
    meet(*best);
    return true;
}
