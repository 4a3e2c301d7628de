/*
 * Starts the turn, the action, the cast and the reset countdown in one go; without an aim none of
 * them happens.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_7112.h"

#include "core/utils/MathUtil.h"

void AttackPlayer_7112::turnToDir() {
    const std::optional<engine::Vector3> aim = turnAim();
    if (!aim) {
        return;
    }
    Livething* a = mAttacker.get();
    a->doAttackTurn(ExtendMath::get_vector_from_2point(a->getPosition(), *aim), kTurnSeconds, 0);
    playAttackAction();
    playAttackEffect();
    startReset();
}
