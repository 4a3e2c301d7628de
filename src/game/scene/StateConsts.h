#pragma once

// The own character's action states. Values are ours; only that they differ matters.
namespace StateConsts {

enum class States : int {
    Idle = 0,
    Move = 1,
    Attack = 2,
    Sing = 3,
    Jump = 4,
    Fly = 5,
    Dead = 6,
    Collect = 7,
    // A flag beside the others: auto-battle runs (set with RoleManager::setActionState).
    AutoFight = 8,
    // Turning before an attack (`Livething::doAttackTurn`).
    AttackTurn = 9,
    // Dancing at the faction's campfire (`Livething::doCampfireDance`).
    CampfireDance = 10,
};

} // namespace StateConsts
