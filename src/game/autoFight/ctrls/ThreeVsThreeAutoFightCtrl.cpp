/*
 * Selects the closest attackable player once the opening wait of the round is over, and otherwise
 * heads for a fixed point. findMonster reports Wait, NotFound or Found, and findMonsterPoint
 * supplies the walk.
 */
#include "game/autoFight/ctrls/ThreeVsThreeAutoFightCtrl.h"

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
#include "game/oneVsMany/model/ThreeVsThreeManager.h"

AutoFightBaseCtrl::Search ThreeVsThreeAutoFightCtrl::findMonster() {
    auto& m = ctx().modules();
    // Wait is returned before any player is looked at, so the current selection stays untouched
    // during the delay.
    if (AutoFightRules::threeVsThreeWaits(m.get<GameManager>().getClientTime(),
                                          m.get<ThreeVsThreeManager>().getCurBetTime())) {
        return Search::Wait;
    }
    auto& scene = m.get<SceneManager>();
    Livething* best = nullptr;
    // Starting from the maximum makes it a cutoff: a player at exactly that distance is not
    // chosen. On a tie the first one visited stays.
    double bestDis = SceneConst::MAX_DISTANCE_TARGET;
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Player)) {
        const auto [ok, dis] = checkCanAttack(thing.get());
        if (ok && dis < bestDis) {
            bestDis = dis;
            best = thing.get();
        }
    }
    if (!best) {
        return Search::NotFound;
    }
    scene.setSelectTarget(best);
    return Search::Found;
}

void ThreeVsThreeAutoFightCtrl::findMonsterPoint() {
    // A walk already under way is left to finish instead of being started again on each call.
    if (ctx().modules().get<RoleProxy>().getIsMoving()) {
        return;
    }
    startMeet(0, kPointX, kPointZ);
}
