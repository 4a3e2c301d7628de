/*
 * Steers the boss modes through the manager that `BossUtil` names as current, held from `start` to
 * `stop` and fetched again when missing. The target boss is kept in that manager: `findMonster`
 * selects it once it can be attacked, and `findMonsterPoint` picks where to walk when it cannot.
 * `startMeet` writes the boss being walked to back as the target, so the next search looks for
 * that same boss.
 */
#include "game/autoFight/ctrls/BossAutoFightCtrl.h"

#include <vector>

#include "core/global/ModulesDefine.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/boss/BossUtil.h"
#include "game/boss/model/BossBaseManager.h"
#include "game/role/RoleProxy.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"

void BossAutoFightCtrl::start() {
    AutoFightBaseCtrl::start();
    mBossManager = ctx().modules().get<BossUtil>().getCurManager();
}

void BossAutoFightCtrl::stop() {
    AutoFightBaseCtrl::stop();
    mBossManager = nullptr;
}

AutoFightBaseCtrl::Search BossAutoFightCtrl::findMonster() {
    // The fetched manager is first used by the next call; `NotFound` rather than `Wait` still
    // leaves the monster points open to this step.
    if (!mBossManager) {
        mBossManager = ctx().modules().get<BossUtil>().getCurManager();
        return Search::NotFound;
    }
    const std::optional<int64_t> boss = mBossManager->getTargetBossTid();
    // Without a target boss the base search for the nearest monster applies.
    if (!boss || *boss <= 0) {
        return AutoFightBaseCtrl::findMonster();
    }
    auto& scene = ctx().modules().get<SceneManager>();
    // The last one met wins; distances are not compared.
    Livething* chosen = nullptr;
    for (const auto& [id, thing] : scene.getSceneObjectDic(LivethingConst::Monster)) {
        if (thing->getVoPtr() && thing->getVo().getTid() == *boss && checkCanAttack(thing.get()).first) {
            chosen = thing.get();
        }
    }
    if (!chosen) {
        return Search::NotFound;
    }
    scene.setSelectTarget(chosen);
    return Search::Found;
}

void BossAutoFightCtrl::findMonsterPoint() {
    if (!mBossManager) {
        mBossManager = ctx().modules().get<BossUtil>().getCurManager();
        return;
    }
    // A walk under way is left to finish, so the goal is chosen anew only when the player stands
    // still.
    if (ctx().modules().get<RoleProxy>().getIsMoving()) {
        return;
    }
    BossBaseManager& m = *mBossManager;
    const std::optional<int64_t> boss = m.getTargetBossTid();
    const int64_t cd = boss ? m.getBossStateCd(*boss) : 0;
    switch (AutoFightRules::bossGoal(boss, cd, ctx().modules().get<SceneTypeManager>().isInWorldBossScene())) {
    case AutoFightRules::BossGoal::Target:
        // A target without a record starts no walk, and the floor is not tried in its place.
        if (const BossBaseVo* vo = m.getBossBaseVo(*boss)) {
            startMeet(*boss, vo->getPos().x, vo->getPos().z);
        }
        return;
    case AutoFightRules::BossGoal::Floor: {
        const std::vector<const BossBaseVo*> list = m.getBossListByFloor(m.getSelectFloor());
        // Filled in the order of `list`, so the picked index fits both.
        std::vector<AutoFightRules::FloorBoss> facts;
        for (const BossBaseVo* vo : list) {
            const int64_t tid = vo->getBossTid();
            facts.push_back({m.getBossStateCd(tid), m.isOpen(tid), m.isLimitLv(tid)});
        }
        if (const auto pick = AutoFightRules::firstLivingBoss(facts)) {
            const BossBaseVo& vo = *list[*pick];
            startMeet(vo.getBossTid(), vo.getPos().x, vo.getPos().z);
        }
        return;
    }
    case AutoFightRules::BossGoal::Nothing: return;
    }
}

// Example: target 101 is still waiting to return and 102 lives on the selected floor. Walking to
// 102 makes it the target, so `findMonster` then looks for 102 and no longer for 101.
void BossAutoFightCtrl::startMeet(int64_t monsterTid, double x, double z) {
    if (mBossManager) {
        mBossManager->setTargetBossTid(monsterTid);
    }
    AutoFightBaseCtrl::startMeet(monsterTid, x, z);
}
