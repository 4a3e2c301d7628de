#pragma once
#include <cstdint>

#include "game/scene/LivethingConst.h"

// What a role-model assembly shows (`ShowModelComponent::Appearance`): model ids; 0 shows none
// of that part.
struct ShowModelAppearance {
    int sex = LivethingConst::Sex::Man;
    int career = LivethingConst::Career::Warrior;
    int64_t head = 0;
    int64_t hair = 0;
    int64_t body = 0;
    int64_t leg = 0;
    int64_t wing = 0;
    int64_t leftWeapon = 0;
    int64_t rightWeapon = 0;
    bool operator==(const ShowModelAppearance&) const = default;
};
