#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"

namespace Event {

// Opens the scene map window, on the given scene or on the current one.
inline constexpr EventName<std::optional<int64_t>> OPEN_SCENE_MAP_VIEW{"OPEN_SCENE_MAP_VIEW"};

} // namespace Event
