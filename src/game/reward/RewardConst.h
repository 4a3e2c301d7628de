#pragma once

namespace RewardConst {

// The claim state of an award as the server sends it.
namespace AwardState {
inline constexpr int No = 0;
inline constexpr int Can = 1;
inline constexpr int Had = 2;
} // namespace AwardState

} // namespace RewardConst
