#pragma once
#include "core/ui/TabDescriptor.h"

// The stone window's constants. The tab numbers are provisional until the gem feature fixes
// them; links refer to them by name only.
namespace StoneConst {

namespace TabType {
inline constexpr TabDescriptor Gem{1};
inline constexpr TabDescriptor Armor{2};
inline constexpr TabDescriptor Shield{3};
} // namespace TabType

} // namespace StoneConst
