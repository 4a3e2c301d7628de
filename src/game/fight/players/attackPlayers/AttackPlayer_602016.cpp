/*
 * Skips the turn and goes straight to the turn's end callback, after aiming the machine of a
 * caster that is not the own role.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_602016.h"

#include "game/scene/components/MakeUpMacheComponent.h"

void AttackPlayer_602016::execute() {
    Livething* a = mAttacker.get();
    if (!a) {
        // Without a caster nothing can follow, so the player ends here.
        reset();
        return;
    }
    if (!a->isRole() && a->isActived()) {
        if (MakeUpMacheComponent* machine = a->getMakeUpMacheComponent()) {
            machine->setTarget(mTarget.get());
        }
    }
    turnEndCallBack();
}

void AttackPlayer_602016::playAttackAction() {
    if (Livething* a = activeCaster()) {
        a->getVo().setCurUseSkill(skillId());
    }
}
