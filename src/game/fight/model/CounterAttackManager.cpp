/*
 * Holds two separate choices made from incoming strikes: the target to counter-attack and the
 * hostile player offered in the prompt. Both are kept as ids and looked up in the scene again at
 * each use, so one that has died, left or stopped being hostile is noticed then. Strikes enter
 * through setTarget and setCounterAttackTipTarget, and isValid decides in both who counts.
 */
#include "game/fight/model/CounterAttackManager.h"

#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/fight/utils/FightUtil.h"
#include "game/scene/Livething.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"

int64_t CounterAttackManager::now() const { return ctx().game().getTimer(); }

bool CounterAttackManager::isValid(Livething* thing) const {
    return thing && !thing->isDead() && ctx().modules().get<FightUtil>().isEnemyThing(&thing->getVo());
}

bool CounterAttackManager::mayOffer(Livething* thing) const {
    return isValid(thing) && thing != ctx().modules().get<SceneManager>().getSelectTarget();
}

void CounterAttackManager::setCounterAttackTipTarget(int64_t id, LivethingConst::LivethingType type) {
    const auto& types = ctx().modules().get<SceneTypeManager>();
    using SceneConst::SceneType;
    if (types.isInScene(SceneType::AsynOneVsOne) || types.isInScene(SceneType::OneVsMany) ||
        types.isInScene(SceneType::ThreeWar)) {
        return;
    }
    if (type != LivethingConst::Player) {
        return;
    }
    Livething* striker = ctx().modules().get<SceneManager>().getLivethingByID(id, type);
    // With nobody offered, the first eligible striker is taken at once, without any waiting time.
    if (!mCusTipTargetID) {
        if (mayOffer(striker)) {
            mCusTipTargetID = id;
            mCusTipTargetRefreshTime = now();
            dispatchEvent(LocalEvent::TipTargetChange);
        }
        return;
    }
    // Another strike by the offered player only restarts the waiting time; no event goes out, as
    // the offer is unchanged.
    if (*mCusTipTargetID == id) {
        mCusTipTargetRefreshTime = now();
        return;
    }
    // With the last strike at 1,000, another striker is refused at 7,000 (6,000 is not more than
    // 6,000) and accepted at 7,001.
    if (now() - mCusTipTargetRefreshTime.value_or(0) > kTipKeepMs && mayOffer(striker)) {
        mCusTipTargetID = id;
        mCusTipTargetRefreshTime = now();
        dispatchEvent(LocalEvent::TipTargetChange);
    }
}

Livething* CounterAttackManager::getTipTarget() const {
    if (!mCusTipTargetID) {
        return nullptr;
    }
    Livething* thing = ctx().modules().get<SceneManager>().getLivethingByID(*mCusTipTargetID, LivethingConst::Player);
    return isValid(thing) ? thing : nullptr;
}

void CounterAttackManager::clearTipTargetID() {
    mCusTipTargetID.reset();
    mCusTipTargetRefreshTime = 0;
}

void CounterAttackManager::setTarget(int64_t id, LivethingConst::LivethingType type) {
    const auto& scene = ctx().modules().get<SceneManager>();
    Livething* current = mTargetId && mTargetType ? scene.getLivethingByID(*mTargetId, *mTargetType) : nullptr;
    Livething* proposed = scene.getLivethingByID(id, type);
    if (current && isValid(current)) {
        const LivethingVo& cur = current->getVo();
        const bool proposedPlayer = proposed && proposed->isPlayer();
        const bool proposedOrdinaryMonster =
            proposed && proposed->isMonster() && !proposed->getVo().getIsBoss() && !proposed->getVo().getIsElite();
        // A player yields to nobody, a boss or elite only to a player, and an ordinary monster to
        // a player, boss or elite but not to another ordinary monster.
        const bool stays = current->isPlayer() || ((cur.getIsBoss() || cur.getIsElite()) && !proposedPlayer) ||
                           (current->isMonster() && proposedOrdinaryMonster);
        if (stays) {
            return;
        }
    }
    if (isValid(proposed)) {
        // Id and type are set and cleared as a pair, because the lookup above needs both.
        mTargetId = id;
        mTargetType = type;
    } else {
        mTargetId.reset();
        mTargetType.reset();
    }
}

void CounterAttackManager::clearTarget() {
    mTargetId.reset();
    mTargetType.reset();
}
