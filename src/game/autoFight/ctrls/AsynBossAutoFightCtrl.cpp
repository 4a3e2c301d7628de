/*
 * Fights only the template that the current boss manager names as its target. A first step finds
 * mPreTargetId at 0 and goes to findMonster, which records the template and selects the boss if it
 * can be attacked; later steps use skills while the selection matches. If the boss is out of
 * reach, findMonsterPoint walks to its configured position.
 */
#include "game/autoFight/ctrls/AsynBossAutoFightCtrl.h"

#include "core/global/ModulesDefine.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

void AsynBossAutoFightCtrl::stop() {
    AutoFightBaseCtrl::stop();
    ctx().modules().get<RoleProxy>().stopMove();
    ctx().modules().get<SceneManager>().setSelectTarget(nullptr);
    mPreTargetId = 0;
}

// `mPreTargetId` holds the target boss's template here.
bool AsynBossAutoFightCtrl::checkChangeTarget() {
    // Without a boss manager the step counts as done, so no search or walk follows.
    const BossBaseManager* m = ctx().modules().get<BossUtil>().getCurManager();
    if (!m) {
        return true;
    }
    if (mPreTargetId <= 0) {
        return false;
    }
    const Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    // The manager is asked again each time, so a change of target boss drops the old selection and
    // leads to a new search.
    if (!target || !target->isMonster() || !target->getVoPtr() ||
        target->getVo().getTid() != m->getTargetBossTid().value_or(0)) {
        return false;
    }
    useSkill();
    return true;
}

AutoFightBaseCtrl::Search AsynBossAutoFightCtrl::findMonster() {
    const BossBaseManager* m = ctx().modules().get<BossUtil>().getCurManager();
    if (!m) {
        return Search::Found;
    }
    mPreTargetId = m->getTargetBossTid().value_or(0);
    Livething* found = ctx().modules().get<AutoFightManager>().findMonsterByTargetId(MonsterTid(mPreTargetId));
    if (!checkCanAttack(found).first) {
        return Search::NotFound;
    }
    ctx().modules().get<SceneManager>().setSelectTarget(found);
    return Search::Found;
}

void AsynBossAutoFightCtrl::findMonsterPoint() {
    const BossBaseManager* m = ctx().modules().get<BossUtil>().getCurManager();
    // mMeetTargetID equals the template while a walk to that boss is under way; without this test
    // every step would begin the walk again.
    if (!m || mPreTargetId <= 0 || mPreTargetId == mMeetTargetID) {
        return;
    }
    if (const BossBaseVo* vo = m->getBossBaseVo(mPreTargetId)) {
        startMeet(mPreTargetId, vo->getPos().x, vo->getPos().z);
    }
}
