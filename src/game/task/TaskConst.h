#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// The task constants, as far as they are used so far.
namespace TaskConst {

// Kinds of task. Provisional values until the task feature fixes them.
enum class TaskType : int {
    Main = 1,          // the main story line
    Camp = 4,          // the faction task board's quests (provisional)
    DevilActivity = 9, // the timed activities' daily tasks
};

// The kind of an activity task within its type. Provisional values until the task feature
// fixes them.
enum class TaskSubType : int {
    None = 0,
    DevilActivity_DevilSquare = 1, // the wild lands' task
};

// The screen widgets whose extent the task service keeps. Provisional values until the task
// feature fixes them.
enum class NodeType : int {
    Exit = 1,           // the exit button of scenes with an exit
    NoticeActivity = 2, // the HUD's activity entry
};

// A quest's state, in the order of its life: offered, accepted, goals done (not handed in),
// then the states after it: failed, handed in, ended. Provisional values until the task
// feature fixes them; the guide table's trigger state 2 is the accepted one.
enum class TaskState : int {
    Trigger = 1,
    Revice = 2,
    Finish = 3,
    Fail = 4,
    Submit = 5,
    Over = 6,
};

// What makes a quest a guide quest; values below `FirstTask` are no guide quest. Provisional
// values until the task feature fixes them; only their order counts.
enum class TaskGuideType : int {
    None = 0,
    FirstTask = 1,
    NormalTask = 2,
    RepeatGuide = 3,
};

// What a sub-task asks the player to do, as far as the tutorial tells them apart. Provisional
// values until the task feature fixes them.
enum class TaskEvent : int {
    None = 0,
    Kill = 1,
    Talk = 2,
    Talk_Sel = 3,
    Convoy_Props = 4,
    Gather = 5,
    DupIdDonw = 6, // play a dungeon
};

// The tutorial reads only the order of the states and of the guide kinds.
static_assert(TaskState::Trigger < TaskState::Revice && TaskState::Revice < TaskState::Finish &&
              TaskState::Finish < TaskState::Submit && TaskState::Submit < TaskState::Over);
static_assert(TaskGuideType::None < TaskGuideType::FirstTask && TaskGuideType::FirstTask < TaskGuideType::NormalTask &&
              TaskGuideType::NormalTask < TaskGuideType::RepeatGuide);

// The map icon of a quest state; none for a state the map does not mark. Provisional pictures
// until the task feature fixes them.
constexpr std::optional<std::string_view> TaskIconCfg(TaskState state) {
    switch (state) {
    case TaskState::Revice: return "miniMap.TaskIcon2.png";
    case TaskState::Finish: return "miniMap.TaskIcon3.png";
    default: return std::nullopt;
    }
}

// Quests the tutorial knows by id. Provisional ids until the task table fixes them.
inline constexpr int64_t Guide_GrowArmor = 100070;
inline constexpr int64_t QuickGuide_TaskId = 100020;
// The first quest of a new role, whose opening plot follows the recommended faction's award.
// Provisional id until the task table fixes it.
inline constexpr int64_t FirstTask = 100010;

} // namespace TaskConst
