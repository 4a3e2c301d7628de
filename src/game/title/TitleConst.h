#pragma once

// How a title is drawn.
namespace TitleConst {

// Provisional values: only their distinctness matters.
namespace AssetsType {
inline constexpr int Text = 0;
inline constexpr int Image = 1;
inline constexpr int Effect = 2;
} // namespace AssetsType

} // namespace TitleConst
