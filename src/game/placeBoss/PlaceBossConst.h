#pragma once

// The place boss's constants.
namespace PlaceBossConst {

// The keys of its red-point flags.
enum class RedPointKey : int {
    Quick = 1,    // free quick-loot times are left
    CanFight = 2, // a boss can be fought
};

} // namespace PlaceBossConst
