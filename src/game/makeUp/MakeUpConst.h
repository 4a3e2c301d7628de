#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "game/scene/LivethingConst.h"

// The make-up (transformation) constants.
namespace MakeUpConst {

// The transformations into the faction-war mechs.
inline constexpr std::array<int64_t, 5> MacheIdList{201, 202, 203, 204, 205};

inline bool isMache(int64_t makeUpId) {
    return std::find(MacheIdList.begin(), MacheIdList.end(), makeUpId) != MacheIdList.end();
}

// The client's own transformations while the role watches a battle, and while it watches
// after its death.
inline constexpr int64_t GhostWatchManId = 301;
inline constexpr int64_t GhostWatchWomanId = 302;
inline constexpr int64_t DeadWatchManId = 303;
inline constexpr int64_t DeadWatchWomanId = 304;

inline std::optional<int64_t> getGhostWatchEnergyId(int sex) {
    if (sex == LivethingConst::Sex::Man) {
        return GhostWatchManId;
    }
    if (sex == LivethingConst::Sex::Woman) {
        return GhostWatchWomanId;
    }
    return std::nullopt;
}

inline std::optional<int64_t> getDeadWatchEnergyId(int sex) {
    if (sex == LivethingConst::Sex::Man) {
        return DeadWatchManId;
    }
    if (sex == LivethingConst::Sex::Woman) {
        return DeadWatchWomanId;
    }
    return std::nullopt;
}

} // namespace MakeUpConst
