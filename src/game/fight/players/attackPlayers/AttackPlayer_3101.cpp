/*
 * Swaps the hand order of its base: the left weapon supplies both record and node, and the right
 * one only steps in when the left is missing.
 */
#include "game/fight/players/attackPlayers/AttackPlayer_3101.h"

#include "game/scene/Livething.h"

int64_t AttackPlayer_3101::getWeaponModeId() {
    if (mLeftWeaponModelId > 0) {
        return mLeftWeaponModelId;
    }
    return mRightWeaponModelId > 0 ? mRightWeaponModelId : 0;
}

std::shared_ptr<engine::Node> AttackPlayer_3101::getWeaponNode() const {
    const Livething* a = mAttacker.get();
    if (!a) {
        return nullptr;
    }
    if (mLeftWeaponModelId > 0) {
        return a->getFireNode(false);
    }
    return mRightWeaponModelId > 0 ? a->getFireNode(true) : nullptr;
}
