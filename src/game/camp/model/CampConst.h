#pragma once
#include <cstdint>

// The faction's constants.
namespace CampConst {

// The skill trees of the academy.
namespace StudyType {
inline constexpr int64_t Role = 0; // the character's
inline constexpr int64_t Pet = 1;  // the pet's
} // namespace StudyType

} // namespace CampConst
