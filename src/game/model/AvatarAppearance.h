#pragma once
#include <cstdint>
#include <optional>

#include "game/scene/LivethingConst.h"

// What the avatar stage shows of a character: the born of the sex, the parts' model ids, the
// wing and the title.
struct AvatarAppearance {
    int sex = LivethingConst::Sex::Man;
    int career = LivethingConst::Career::Warrior;
    int64_t head = 0;
    int64_t hair = 0;
    int64_t body = 1;
    int64_t leg = 0;
    int64_t leftWeapon = 0;
    int64_t rightWeapon = 0;
    int64_t wing = 0;
    std::optional<int64_t> wingEffect{};
    std::optional<int64_t> wingModel{};
    std::optional<int64_t> title{};
    bool operator==(const AvatarAppearance&) const = default;
};
