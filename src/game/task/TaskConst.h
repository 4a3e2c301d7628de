#pragma once

// The task constants, as far as they are used so far.
namespace TaskConst {

// Kinds of task. Provisional values until the task feature fixes them.
enum class TaskType : int {
    Main = 1, // the main story line
};

} // namespace TaskConst
