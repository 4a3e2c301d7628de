#pragma once
#include "core/common/EventName.h"
#include "game/task/model/vo/TaskVo.h"

// The quest service's global events.
namespace Event {

// A quest changed, or was handed in; the record as it now stands.
inline constexpr EventName<TaskVo> TASK_UPDATE{"TASK_UPDATE"};
inline constexpr EventName<TaskVo> TASK_OVER{"TASK_OVER"};

} // namespace Event
