#pragma once
#include <cstdint>

// A quest the player has, as far as it is read so far: its id.
class TaskVo {
public:
    explicit TaskVo(int64_t taskId) : mTaskId(taskId) {}
    int64_t getTaskId() const { return mTaskId; }

private:
    int64_t mTaskId;
};
