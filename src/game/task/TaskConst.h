#pragma once

// The task constants, as far as they are used so far.
namespace TaskConst {

// Kinds of task. Provisional values until the task feature fixes them.
enum class TaskType : int {
    Main = 1, // the main story line
};

// The screen widgets whose extent the task service keeps. Provisional values until the task
// feature fixes them.
enum class NodeType : int {
    Exit = 1, // the exit button of scenes with an exit
};

// A quest's state, in the order of its life: accepted, goals done, failed. Provisional values
// until the task feature fixes them.
enum class TaskState : int {
    Revice = 1,
    Finish = 2,
    Fail = 3,
};

} // namespace TaskConst
