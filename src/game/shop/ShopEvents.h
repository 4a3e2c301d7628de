#pragma once
#include "core/common/EventName.h"

// The shops' global events.
namespace Event {

// One goods of a shop changed; the shop type.
inline constexpr EventName<int> SHOP_ITEM_UPDATE{"SHOP_ITEM_UPDATE"};
// A shop's whole goods list changed; the shop type.
inline constexpr EventName<int> ALL_SHOP_ITEM_UPDATE{"ALL_SHOP_ITEM_UPDATE"};
// The currency (`CurrencyType`) is short: the shop's shortage prompt.
inline constexpr EventName<int> ASSETS_ALERT{"ASSETS_ALERT"};

} // namespace Event
