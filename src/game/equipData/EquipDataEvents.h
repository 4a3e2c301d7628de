#pragma once
#include "core/common/EventName.h"

class EquipDataVo;

namespace Event {
// A piece's forge record arrived or changed; it already holds the new state.
inline constexpr EventName<EquipDataVo> UPDATE_EQUIP_DETAIL{"UPDATE_EQUIP_DETAIL"};
} // namespace Event
