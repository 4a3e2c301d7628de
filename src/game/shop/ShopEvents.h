#pragma once
#include "core/common/EventName.h"
// The shortage prompt the shops answer is declared lowest, for every feature that raises it.
#include "game/event/AssetsEvents.h"

// The shops' global events.
namespace Event {

// One goods of a shop changed; the shop type.
inline constexpr EventName<int> SHOP_ITEM_UPDATE{"SHOP_ITEM_UPDATE"};
// A shop's whole goods list changed; the shop type.
inline constexpr EventName<int> ALL_SHOP_ITEM_UPDATE{"ALL_SHOP_ITEM_UPDATE"};

} // namespace Event
