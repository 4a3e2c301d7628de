#pragma once
#include <string>

#include "core/common/EventName.h"

// The event-name table: every global event by name, with the argument types it carries.
namespace Event {

// The error report text, lines joined by "<br/>".
inline constexpr EventName<std::string> SCRIPT_ERROR{"SCRIPT_ERROR"};

// The host's mobile-environment notices, each with the new value.
inline constexpr EventName<int> NET_TYPE_CHANGE{"NET_TYPE_CHANGE"};                     // 1 Wi-Fi, 2 mobile
inline constexpr EventName<int> NET_LEVEL_CHANGE{"NET_LEVEL_CHANGE"};                   // 0-4
inline constexpr EventName<int> BATTERYLEVEL_LEVEL_CHANGE{"BATTERYLEVEL_LEVEL_CHANGE"}; // 0-100

} // namespace Event
