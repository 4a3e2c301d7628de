/*
 * Decides what the own role may do from three kinds of block: timed locks on the engine clock,
 * holds that last until lifted, and flags set from outside. The permissions build on each other:
 * skills and auto-attacks start from `getCanAttack`, which in turn asks `getIsLockAttack`.
 */
#include "game/role/model/RoleManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"

RoleManager::RoleManager(AppContext& ctx) : Model(ctx), mRoleBaseVo(std::make_shared<RoleBaseVo>()) {}

RoleManager::~RoleManager() = default;

RoleManager* RoleManager::find() {
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    return modules ? modules->find<RoleManager>() : nullptr;
}

void RoleManager::clear() {
    // Emptied in place, because others may share this record through its pointer.
    mRoleBaseVo->clear();
    mRoleVo.clear();
    mLockTime.reset();
    mAtts.clear();
    mMoveLockEnd = 0;
    mAttackLockEnd = 0;
    mAutoAttackLockEnd = 0;
    mAttackHeld = false;
    mAutoAttackHeld = false;
    mActionStates.clear();
    mStun = false;
    mSkillSeal = false;
    mHorseOptionLock = false;
    mJumpLock = false;
    mSingleHand = false;
    mNextTpTime = 0;
}

// Before the frame services exist no time has passed.
int64_t RoleManager::now() const { return ctx().hasGame() ? ctx().game().getTimer() : 0; }

// A lock of 1000 ms at time 5000 ends at 6000; one of 200 ms at 5500 would end at 5700, so 6000
// stays.
void RoleManager::lockMove(int64_t ms) { mMoveLockEnd = std::max(mMoveLockEnd, now() + ms); }

void RoleManager::lockAttack(int64_t ms) {
    // A negative time sets the hold and leaves the timed end alone.
    if (ms < 0) {
        mAttackHeld = true;
        return;
    }
    mAttackLockEnd = std::max(mAttackLockEnd, now() + ms);
}

void RoleManager::lockAutoAttack(int64_t ms) {
    if (ms < 0) {
        mAutoAttackHeld = true;
        return;
    }
    mAutoAttackLockEnd = std::max(mAutoAttackLockEnd, now() + ms);
}

bool RoleManager::setActionState(StateConsts::States state, bool on) {
    // `insert` and `erase` themselves tell whether the mark was new or was there.
    return on ? mActionStates.insert(state).second : mActionStates.erase(state) != 0;
}

bool RoleManager::getCanMove() const {
    // Attack locks do not stop movement. At the end time itself the lock is over.
    return !mRoleBaseVo->isDead() && !mStun && !isLocked() && now() >= mMoveLockEnd;
}

bool RoleManager::getIsLockAttack() const { return isLocked() || mAttackHeld || now() < mAttackLockEnd; }

bool RoleManager::getCanAttack(bool) const { return !mRoleBaseVo->isDead() && !mStun && !getIsLockAttack(); }

bool RoleManager::getCanAutoAttack(bool notice) const {
    // These two locks stop auto-attacks only; a manual attack still passes `getCanAttack`.
    return getCanAttack(notice) && !mAutoAttackHeld && now() >= mAutoAttackLockEnd;
}

bool RoleManager::getCanUseSkill(int64_t) const { return getCanAttack(false) && !mSkillSeal; }

bool RoleManager::getCanUpOrDownHorse(bool) const {
    // Timed move and attack locks do not block mounting.
    return !mRoleBaseVo->isDead() && !mStun && !isLocked() && !mHorseOptionLock;
}
