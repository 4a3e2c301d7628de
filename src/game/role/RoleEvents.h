#pragma once
#include "core/common/EventName.h"
#include "game/shop/ShopConst.h"

// What a currency change event carries: the currency whose amount changed.
struct CurrencyChangeRecord {
    ShopConst::CurrencyType type;
};

// The events the own role's live record sends on itself, one per currency.
namespace Event {

inline constexpr EventName<CurrencyChangeRecord> GOLD_CHANGE{"GOLD_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> TAVRIN_COIN_CHANGE{"TAVRIN_COIN_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> REPUTATION_CHANGE{"REPUTATION_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> CAMP_PHYSICAL_CHANGE{"CAMP_PHYSICAL_CHANGE"};
inline constexpr EventName<CurrencyChangeRecord> CAMP_TASK_FIGHT_POINT_CHANGE{"CAMP_TASK_FIGHT_POINT_CHANGE"};

// The own role may move again after a lock or a stun (global).
inline constexpr EventName<> ROLE_CAN_MOVE{"ROLE_CAN_MOVE"};
// The own role died (global; the role service sends it).
inline constexpr EventName<> ROLE_DEAD{"ROLE_DEAD"};

} // namespace Event
