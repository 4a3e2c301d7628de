/*
 * Searches robot monsters and players as one field and selects the nearest that passes the base
 * attack test; the rest of the step is the base's.
 */
#include "game/autoFight/ctrls/OneVsManyAutoFightCtrl.h"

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

AutoFightBaseCtrl::Search OneVsManyAutoFightCtrl::findMonster() {
    auto& scene = ctx().modules().get<SceneManager>();
    Livething* best = nullptr;
    double bestDis = SceneConst::MAX_DISTANCE_TARGET;
    // Both loops share `bestDis`, so neither kind is preferred by distance. Monsters go first and
    // the comparison is strict: a robot and a player both at 4 give the robot, a player at 3 wins.
    auto consider = [&](Livething* thing) {
        const auto [ok, dis] = checkCanAttack(thing);
        if (ok && dis < bestDis) {
            bestDis = dis;
            best = thing;
        }
    };
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Monster)) {
        // The record is tested before it is read, and monsters that are not robots never reach the
        // attack test.
        if (thing->getVoPtr() && thing->getVo().getIsRobot()) {
            consider(thing.get());
        }
    }
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Player)) {
        consider(thing.get());
    }
    // The current selection stays as it was when nothing qualifies.
    if (!best) {
        return Search::NotFound;
    }
    scene.setSelectTarget(best);
    return Search::Found;
}
