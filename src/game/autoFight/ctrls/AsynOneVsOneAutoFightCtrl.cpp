/*
 * Replaces only the target search of the base strategy; keeping the target and using skills stay
 * as they are there.
 */
#include "game/autoFight/ctrls/AsynOneVsOneAutoFightCtrl.h"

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

// Takes the first match in the order of the scene's dictionary. Neither distance nor the black
// list is consulted, and no match leaves the selection unchanged.
AutoFightBaseCtrl::Search AsynOneVsOneAutoFightCtrl::findMonster() {
    auto& scene = ctx().modules().get<SceneManager>();
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Monster)) {
        if (thing->getVoPtr() && !thing->isDead() && thing->getVo().getIsRobot()) {
            scene.setSelectTarget(thing.get());
            return Search::Found;
        }
    }
    return Search::NotFound;
}
