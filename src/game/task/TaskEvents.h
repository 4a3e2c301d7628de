#pragma once
#include <cstdint>
#include <vector>

#include "core/common/EventName.h"
#include "game/task/model/vo/TaskVo.h"

// The quest service's global events.
namespace Event {

// A quest changed, or was handed in; the record as it now stands.
inline constexpr EventName<TaskVo> TASK_UPDATE{"TASK_UPDATE"};
inline constexpr EventName<TaskVo> TASK_OVER{"TASK_OVER"};
// The task tracker's list of quests.
inline constexpr EventName<std::vector<TaskVo>> TASK_HUDT_UPDATE{"TASK_HUDT_UPDATE"};
// The player's quest list changed; the quests as they now stand.
inline constexpr EventName<std::vector<TaskVo>> TASK_LIST_CHANGE{"TASK_LIST_CHANGE"};
// The quest the player tapped in the tracker.
inline constexpr EventName<TaskVo> TASK_TOUCH_CHANGE{"TASK_TOUCH_CHANGE"};
// A quest dungeon was entered, or left.
inline constexpr EventName<> START_TASK_DUP_CHECK{"START_TASK_DUP_CHECK"};
inline constexpr EventName<> STOP_TASK_DUP_CHECK{"STOP_TASK_DUP_CHECK"};
// The hint of a level-blocked main quest changed.
inline constexpr EventName<> UPDATE_MAIN_TASK_GUIDE_TYPE{"UPDATE_MAIN_TASK_GUIDE_TYPE"};
// The quest asks for the riding guide.
inline constexpr EventName<> START_RIDE_PET_GUIDE{"START_RIDE_PET_GUIDE"};

// Heard by the quest service: go on with a quest.
struct DoTaskRecord {
    int64_t taskId = 0;
    // The player asked for it himself (not the automatic run).
    bool isTouch = false;
};
inline constexpr EventName<DoTaskRecord> DO_TASK{"DO_TASK"};
// Heard by the quest service: the HUD's quest list selects the quest.
inline constexpr EventName<int64_t> TASK_ITEM_SELECT{"TASK_ITEM_SELECT"};
// Heard by the quest service: hand in the quest (id, its state).
inline constexpr EventName<int64_t, TaskConst::TaskState> TASK_CLIENT_UPDATE{"TASK_CLIENT_UPDATE"};
// Heard by the quest service: the tracker marks the quest whose guide waits for a tap.
inline constexpr EventName<int64_t> GUIDE_MODULE_EFFECT_CHANGE{"GUIDE_MODULE_EFFECT_CHANGE"};

} // namespace Event
