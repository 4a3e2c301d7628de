/*
 * Sends an active pet rushing to the move point at `MOVE_SPEED_HORSE`; without one, nothing
 * happens.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_20202.h"

#include "game/scene/Livething.h"
#include "game/scene/MoveConst.h"

AttackPlayer_20202::~AttackPlayer_20202() = default;

void AttackPlayer_20202::playAttackAction() {
    Livething* pet = mAttacker.get();
    if (pet && pet->isActived()) {
        pet->doRush(skillId(), mSkillPos, mMovePos, nullptr, MoveConst::MOVE_SPEED_HORSE);
    }
}
