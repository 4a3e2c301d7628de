#pragma once
#include <cstdint>
#include <optional>

#include "core/common/EventName.h"
#include "game/task/model/vo/TaskVo.h"

namespace Event {

// Opens the scene map window, on the given scene or on the current one.
inline constexpr EventName<std::optional<int64_t>> OPEN_SCENE_MAP_VIEW{"OPEN_SCENE_MAP_VIEW"};
// The task whose path the map draws at its next refresh.
inline constexpr EventName<TaskVo> OPEN_SCENE_MAP_VIEW_TASK{"OPEN_SCENE_MAP_VIEW_TASK"};

} // namespace Event
