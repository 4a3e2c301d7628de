#pragma once
#include "core/common/EventName.h"

// The tips' global events.
namespace Event {

// The candidate picker changed the pieces chosen for an add-equipment slot.
inline constexpr EventName<> EQUIP_MATERIAL_SELECT_LIST_CHANGE{"EQUIP_MATERIAL_SELECT_LIST_CHANGE"};

} // namespace Event
