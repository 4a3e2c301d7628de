#pragma once

// The picture indexes of the image fly-text. There is no background 4.
namespace ImgMessageConst {

namespace BgType {
inline constexpr int Bg_None = 0;
inline constexpr int Bg_Equip_Compose = 1;
inline constexpr int Bg_Convoy_Limit = 2;
inline constexpr int Bg_Task_Finish = 3;
inline constexpr int Bg_Equip_New_Skill = 5;
} // namespace BgType

namespace DecType {
inline constexpr int Dec_None = 0;
inline constexpr int Dec_Equip_Adv_Compose = 1;
inline constexpr int Dec_Equip_Compose = 2;
} // namespace DecType

} // namespace ImgMessageConst
