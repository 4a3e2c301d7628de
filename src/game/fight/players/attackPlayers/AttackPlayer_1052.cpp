/*
 * Keeps a caster in its spin until its record reports the end of the state. `playAttackAction`
 * locks the own role's attacks and listens to the record; the handler answers the end with
 * `reset`, and `resetOwn` undoes both.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_1052.h"

#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"

void AttackPlayer_1052::playAttackAction() {
    Livething* a = activeCaster();
    if (!a) {
        return;
    }
    if (a->isRole()) {
        RoleManager& roles = ctx().modules().get<RoleManager>();
        roles.lockAttack(-1);
        roles.lockAutoAttack(-1);
        mHoldsLocks = true;
    }
    mWhirlRecord = a->getVoPtr();
    a->getVo().addEventListener<&AttackPlayer_1052::onWhirlWindStateHandler>(LivethingVoEvent::WHIRL_WIND_STATE_CHANGE,
                                                                             this);
}

void AttackPlayer_1052::onWhirlWindStateHandler(bool on) {
    if (!on) {
        reset();
    }
}

void AttackPlayer_1052::resetOwn() {
    // The record may be gone by now; then there is no listener to remove, but the locks below must
    // still be lifted.
    if (std::shared_ptr<LivethingVo> record = mWhirlRecord.lock()) {
        record->removeEventListener<&AttackPlayer_1052::onWhirlWindStateHandler>(
            LivethingVoEvent::WHIRL_WIND_STATE_CHANGE, this);
        record->setCurUseSkill(std::nullopt);
    }
    mWhirlRecord.reset();
    // Lifted even when the own role left first: nothing else would lift them.
    if (mHoldsLocks) {
        // Cleared before unlocking, so that a second reset cannot lift locks this play no longer
        // holds.
        mHoldsLocks = false;
        RoleManager& roles = ctx().modules().get<RoleManager>();
        roles.unLockAttack();
        roles.unLockAutoAttack();
    }
}
