#pragma once
#include "core/ui/TabDescriptor.h"

// The welfare window's constants. The tab numbers are provisional until the welfare feature
// fixes them; links refer to them by name only.
namespace WelfareConst {

// The kinds of the welfare red points; `All` asks for any.
namespace RedPoints {
inline constexpr int All = 0;
} // namespace RedPoints

namespace TabType {
inline constexpr TabDescriptor UpLvWelfareTab{1};
inline constexpr TabDescriptor Blessing{2};
inline constexpr TabDescriptor CheckInTab{3};
inline constexpr TabDescriptor TodayMoneyTab{4};
inline constexpr TabDescriptor TiredRecharge{5};
} // namespace TabType

} // namespace WelfareConst
