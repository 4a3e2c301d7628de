/*
 * Adds a rest after a kill to the boss strategy. Checking a monster target registers onDead on it,
 * onDead moves lockTime forward, and step passes nothing to the base class until the clock reaches
 * that time. A change of the selected boss or of the assist target ends the rest early through
 * onTargetChange. The two change listeners live from start to stop.
 */
#include "game/autoFight/ctrls/SingleBossAutoFightCtrl.h"

#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/autoFight/ctrls/AutoFightRules.h"
#include "game/boss/BossEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/fight/utils/FightUtil.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/LivethingVo.h"

void SingleBossAutoFightCtrl::listen(bool on) {
    auto& bus = ctx().globalEvents();
    auto& assist = ctx().modules().get<CampAssistManager>();
    if (on) {
        bus.addEventListener<&SingleBossAutoFightCtrl::onTargetChange>(Event::SELECT_TARGET_BOSS_CHANGE, this);
        assist.addEventListener<&SingleBossAutoFightCtrl::onTargetChange>(
            CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, this);
    } else {
        bus.removeEventListener<&SingleBossAutoFightCtrl::onTargetChange>(Event::SELECT_TARGET_BOSS_CHANGE, this);
        assist.removeEventListener<&SingleBossAutoFightCtrl::onTargetChange>(
            CampAssistManager::LocalEvent::ASSIST_TARGET_CHANGE, this);
    }
}

void SingleBossAutoFightCtrl::start() {
    BossAutoFightCtrl::start();
    // A rest left over from an earlier run must not delay this one.
    lockTime = 0;
    listen(true);
}

void SingleBossAutoFightCtrl::stop() {
    listen(false);
    BossAutoFightCtrl::stop();
}

void SingleBossAutoFightCtrl::onTargetChange() {
    // Dropping both the lock and the selection lets the next step act at once, without holding on
    // to the old target.
    lockTime = 0;
    ctx().modules().get<SceneManager>().setSelectTarget(nullptr);
}

void SingleBossAutoFightCtrl::step() {
    // A lockTime of 0 means no rest; the step exactly at lockTime already runs.
    if (now() < lockTime) {
        return;
    }
    BossAutoFightCtrl::step();
}

bool SingleBossAutoFightCtrl::checkChangeTarget() {
    Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    if (!target || !target->getVoPtr() || !target->isMonster() || target->isDead()) {
        mPreTargetId = 0;
        mPreTargetCheckTime = 0;
        return false;
    }
    LivethingVo& vo = target->getVo();
    // The set accepts an id once, so repeated checks of the same monster add a single listener.
    // This comes before the enemy and can-hit tests, so the death of a monster that fails them
    // starts the rest too.
    if (mDeadListened.insert(target->getClientID()).second) {
        vo.addEventListener<&SingleBossAutoFightCtrl::onDead>(LivethingVoEvent::DEAD, this);
    }
    // Unlike the branch above, this refusal leaves mPreTargetId and mPreTargetCheckTime as they
    // were.
    if (!ctx().modules().get<FightUtil>().isEnemyThing(&vo) || !vo.getCanHit()) {
        return false;
    }
    return keepTarget(*target);
}

void SingleBossAutoFightCtrl::onDead(const LivethingDeadRecord& r) {
    auto& scene = ctx().modules().get<SceneManager>();
    // The record carries only the data object, so the ids are resolved one by one until its owner
    // turns up. The loop must end after the erase, which invalidates the iterator.
    for (auto it = mDeadListened.begin(); it != mDeadListened.end(); ++it) {
        Livething* thing = scene.getLivethingByClientID(*it);
        if (thing && thing->getVoPtr().get() == r.thingData) {
            thing->getVo().removeEventListener<&SingleBossAutoFightCtrl::onDead>(LivethingVoEvent::DEAD, this);
            mDeadListened.erase(it);
            break;
        }
    }
    // Set even when no listed monster matched the record.
    lockTime = now() + AutoFightRules::kSingleBossLockMs;
}
