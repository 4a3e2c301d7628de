#pragma once
#include <cstdint>

// The faction's constants.
namespace CampConst {

// The factions; 0 is none.
inline constexpr int CAMP_0 = 0;
inline constexpr int CAMP_1 = 1;
inline constexpr int CAMP_2 = 2;
inline constexpr int CAMP_3 = 3;

// The icon picture of a faction, `CAMP_0`'s for any value that is none of the three.
inline constexpr const char* CampIcon(int camp) {
    switch (camp) {
    case CAMP_1: return "common2.Icon_69.png";
    case CAMP_2: return "common2.Icon_70.png";
    case CAMP_3: return "common2.Icon_71.png";
    default: return "common2.Icon_83.png";
    }
}

// The skill trees of the academy.
namespace StudyType {
inline constexpr int64_t Role = 0; // the character's
inline constexpr int64_t Pet = 1;  // the pet's
} // namespace StudyType

} // namespace CampConst
