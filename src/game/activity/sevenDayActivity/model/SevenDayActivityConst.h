#pragma once
#include "core/ui/TabDescriptor.h"

// The seven-day event's constants.
namespace SevenDayActivityConst {

// The tabs of the seven-day window.
namespace TabType {
inline constexpr TabDescriptor SevenDayDailyTask{1, "SevenDayDailyTaskTab"};
inline constexpr TabDescriptor SevenDayAffordableGift{2, "SevenDayAffordableGiftTab"};
inline constexpr TabDescriptor SevenDayShowModel{3, "WeaponShowModelTab"};
inline constexpr TabDescriptor SevenDayOrder{4, "WeaponOrderTab"};
inline constexpr TabDescriptor SevenDayOrderTask{5, "WeaponTaskTab"};
inline constexpr TabDescriptor SevenDayOrderGift{6, "SevenDayOrderGiftTab"};
inline constexpr TabDescriptor SevenDayRecharge{7, "WeaponRechargeTab"};
} // namespace TabType

} // namespace SevenDayActivityConst
