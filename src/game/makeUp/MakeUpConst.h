#pragma once
#include <algorithm>
#include <array>
#include <cstdint>

// The make-up (transformation) constants, as far as they are used so far.
namespace MakeUpConst {

// The transformations into the faction-war mechs.
inline constexpr std::array<int64_t, 5> MacheIdList{201, 202, 203, 204, 205};

inline bool isMache(int64_t makeUpId) {
    return std::find(MacheIdList.begin(), MacheIdList.end(), makeUpId) != MacheIdList.end();
}

} // namespace MakeUpConst
