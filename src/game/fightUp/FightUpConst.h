#pragma once

// The combat-power pop-up's constants, as far as they are used so far.
namespace FightUpConst {

// Where the pop-up sits, as the window in front asks through `getFightUpType`.
enum class Type : int {
    Normal = 1,
    Pet = 2,
    Strengthen = 3,
    GrowShield = 4,
    GrowArmor = 5,
    Figure = 6,
};

} // namespace FightUpConst
