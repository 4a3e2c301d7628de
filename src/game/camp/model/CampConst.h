#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

// The picture name of a faction's icon; 0 is no faction.
std::string_view CampIcon(int64_t campId);

// The faction's name and colour for logs and chat links; an empty name and no colour for an
// id that is not a faction.
struct CampNameForLog {
    std::string name;
    std::string_view colour;
};
CampNameForLog getCampNameForLog(int64_t campId);

// The red-envelope kinds, as their links carry them.
namespace RedPocketType {
inline constexpr std::string_view Small = "1";
inline constexpr std::string_view Normal = "2";
inline constexpr std::string_view Big = "3";
inline constexpr std::string_view Sobig = "4";
} // namespace RedPocketType

// The keys of the faction's red-point flags, as far as they are read so far.
enum class FlagKey : int {
    TaskAccept = 4, // a faction task can be accepted
};

} // namespace CampConst
