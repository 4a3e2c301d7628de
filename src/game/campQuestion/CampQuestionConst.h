#pragma once
#include <cstdint>

// The campfire party's constants, as far as other features use them.
namespace CampQuestionConst {

// The campfire party among the limited-time activities.
inline constexpr int64_t ACTIVITY_ID = 1007;

} // namespace CampQuestionConst
