#pragma once
#include <optional>

#include "core/common/EventName.h"
#include "core/ui/TabDescriptor.h"

namespace Event {

// Opens the activity centre on the tab given, else on the first.
inline constexpr EventName<std::optional<TabDescriptor>> OPEN_ACTIVITY_CENTER{"OPEN_ACTIVITY_CENTER"};

} // namespace Event
