#pragma once
#include <cstdint>

#include "core/ui/TabDescriptor.h"

// The ring window's constants. The values are provisional until the ring feature fixes them;
// links refer to them by name only.
namespace RingConst {

namespace TabType {
inline constexpr TabDescriptor Strengthen{1};
inline constexpr TabDescriptor Glyphs{2};
} // namespace TabType

// The pages of the strengthen tab.
namespace ShowType {
inline constexpr int64_t LvUp = 1;
inline constexpr int64_t Awaken = 2;
} // namespace ShowType

} // namespace RingConst
