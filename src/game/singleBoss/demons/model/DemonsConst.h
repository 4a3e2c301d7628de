#pragma once
#include <string_view>

// The heart demon's constants.
namespace DemonsConst {

// An experience bar: the current experience in green, a slash, the level's requirement.
inline constexpr std::string_view EXP_COLOR_TXT = "<font color='#74fd54'>%d</font>/%d";
// Extra challenges a day while the white or the black month card is held.
inline constexpr int CardType_While_Count = 1;
inline constexpr int CardType_Black_Count = 2;

// The two devour filters; the numbers are the keys of the stored filter map.
enum class DevourType : int {
    OtherCareer = 2, // own-career equipment above green stays out
    Orange = 3,      // orange and better stays out
};

} // namespace DemonsConst
