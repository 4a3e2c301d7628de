#pragma once
#include "core/ui/TabDescriptor.h"

// The synthesis window's constants. The tab numbers are provisional until the synthesis
// feature fixes them; links refer to them by name only.
namespace SynthesisConst {

namespace TabType {
inline constexpr TabDescriptor Props{1};
inline constexpr TabDescriptor Gem{2};
inline constexpr TabDescriptor Defend{3};
inline constexpr TabDescriptor Jewelry{4};
// The equipment build window's recipes, listed beside the synthesis window's by material.
inline constexpr TabDescriptor UpStar{5};
inline constexpr TabDescriptor UpQuality{6};
} // namespace TabType

} // namespace SynthesisConst
