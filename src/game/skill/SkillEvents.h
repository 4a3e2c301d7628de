#pragma once
#include "core/common/EventName.h"

// The skill service's global events.
namespace Event {

// The shortcut slots were set anew.
inline constexpr EventName<> SKILL_SHORTCUT_UPDATE{"SKILL_SHORTCUT_UPDATE"};
// The own role's skills changed.
inline constexpr EventName<> SKILL_LIST_UPDATE{"SKILL_LIST_UPDATE"};
// One shortcut slot changed: its 1-based position.
inline constexpr EventName<int> SKILL_SHORTCUT_ITEM_UPDATE{"SKILL_SHORTCUT_ITEM_UPDATE"};

} // namespace Event
