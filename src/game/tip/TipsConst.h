#pragma once
#include <string_view>

// The tips constants: each kind of floating tip is the view registered under its name.
namespace TipsConst {

namespace TipsType {
// The help panel of a window's help button.
inline constexpr std::string_view HelpTipsView = "HelpTipsView";
} // namespace TipsType

} // namespace TipsConst
