/*
 * Reuses the start point walk of its base class for a dungeon with a gate, but measures targets
 * from the player again. Both choosing and meeting a monster ask needToCancelTarget, so the two
 * agree on which ones are ruled out.
 */
#include "game/autoFight/ctrls/XuanwoDupAutoFightCtrl.h"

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

XuanwoDupAutoFightCtrl::XuanwoDupAutoFightCtrl(AppContext& ctx)
    : TitanDupAutoFightCtrl(ctx, {242575, 0, 169345}, 800), mDoorPoint{242583, 0, 170817} {
    // The base constructor has already set mStartPoint. The points differ by 8 in x and 1472 in z,
    // which gives about 1472.02.
    mStartToDoorDis = std::hypot(mStartPoint.x - mDoorPoint.x, mStartPoint.z - mDoorPoint.z);
}

bool XuanwoDupAutoFightCtrl::attackConditions(const Livething* thing) const {
    return AutoFightBaseCtrl::attackConditions(thing) && !ctx().modules().get<FightUtil>().needToCancelTarget(thing);
}

void XuanwoDupAutoFightCtrl::findMonsterPoint() {
    const engine::Vector3 pos = ctx().modules().get<RoleProxy>().getPosition3D();
    // Tested before the walk, since a player by the gate can be more than the outer range of 800
    // away from the start point and would be sent back.
    if (AutoFightRules::nearTheGate(std::hypot(pos.x - mDoorPoint.x, pos.z - mDoorPoint.z), mStartToDoorDis)) {
        return;
    }
    walkBackToStart();
}

bool XuanwoDupAutoFightCtrl::meetCheck() {
    Livething* best = nullptr;
    // No range limit here: the nearest monster counts however far it is, unlike in the base class,
    // which stops at mRangel.
    double bestDis = std::numeric_limits<double>::infinity();
    for (const auto& [id, thing] : ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::Monster)) {
        if (!thing->getVoPtr()) {
            continue;
        }
        const double dis = distanceToRole(*thing);
        if (dis < bestDis) {
            bestDis = dis;
            best = thing.get();
        }
    }
    // Applied to the nearest monster alone, so a blocked one hides a reachable one farther away.
    if (!isLivingShown(best) || ctx().modules().get<FightUtil>().needToCancelTarget(best)) {
        return false;
    }
    meet(*best);
    return true;
}
