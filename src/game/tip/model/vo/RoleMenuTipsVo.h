#pragma once
#include <cstdint>

// A request for the player menu: whom it is about and where it was opened from.
struct RoleMenuTipsVo {
    bool isShowSkillArea = false;
    // A `RoleMenuTipsConst::Module`.
    int module = 0;
    int64_t playerId = 0;
    // The player's faction rank, 0 for none.
    int64_t campKnighthood = 0;
};
