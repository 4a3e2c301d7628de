#pragma once
#include "core/ui/TabDescriptor.h"

// The VIP and recharge window's constants. The tab numbers are provisional until that
// window's feature fixes them; links refer to them by name only.
namespace VipConst {

namespace TabType {
inline constexpr TabDescriptor DailyLuxuryGift{1};
inline constexpr TabDescriptor Recharge{2};
inline constexpr TabDescriptor Vip{3};
inline constexpr TabDescriptor WeekPreferential{4};
inline constexpr TabDescriptor MoonPreferential{5};
inline constexpr TabDescriptor FlashSale{6};
inline constexpr TabDescriptor MoonCard{7};
} // namespace TabType

} // namespace VipConst
