#pragma once
#include "core/ui/TabDescriptor.h"

// The rebirth window's constants. The tab numbers are provisional until the rebirth feature
// fixes them; links refer to them by name only.
namespace ZhuanShengConst {

namespace TabType {
inline constexpr TabDescriptor Light{1};
} // namespace TabType

} // namespace ZhuanShengConst
