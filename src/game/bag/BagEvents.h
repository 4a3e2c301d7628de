#pragma once
#include <cstdint>
#include <memory>

#include "core/common/EventName.h"

class PropsVo;

// The bag's global events.
namespace Event {

// Open the optional-gift window for the gift item, with the tips source it came from.
inline constexpr EventName<std::shared_ptr<const PropsVo>, int> OPEN_EXCHANGE_OPTIONAL_GIFT_VIEW{
    "OPEN_EXCHANGE_OPTIONAL_GIFT_VIEW"};
// The rebirth level chosen in the bag window changed.
inline constexpr EventName<> NOW_SELECT_ZSLV_CHANGE{"NOW_SELECT_ZSLV_CHANGE"};
// The exchanged tavrin coins start and end their flight to the counter.
inline constexpr EventName<> EXCHANGE_TAVRIN_COIN_EFFECT_START{"EXCHANGE_TAVRIN_COIN_EFFECT_START"};
inline constexpr EventName<> EXCHANGE_TAVRIN_COIN_EFFECT_END{"EXCHANGE_TAVRIN_COIN_EFFECT_END"};
// The player tapped the unlock of a new rebirth level's set.
inline constexpr EventName<> TOUCH_EQUIP_LOCK{"TOUCH_EQUIP_LOCK"};
// The bag window closed: features waiting for it may show what they held back.
inline constexpr EventName<> OPEN_WAIT_MODULE_OPEN_LIST{"OPEN_WAIT_MODULE_OPEN_LIST"};
// Asks the combat power of the worn set of that equipment bag type; answered by
// ZS_SUIT_FIGHT_BACK with the bag type and the power.
inline constexpr EventName<int> GET_ZS_SUIT_FIGHT{"GET_ZS_SUIT_FIGHT"};
inline constexpr EventName<int, int64_t> ZS_SUIT_FIGHT_BACK{"ZS_SUIT_FIGHT_BACK"};

} // namespace Event
