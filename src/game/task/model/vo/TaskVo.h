#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "game/task/TaskConst.h"

// One goal of a quest: what it asks the player to act on.
class SubTaskVo {
public:
    explicit SubTaskVo(int64_t targetId) : mTargetId(targetId) {}
    // The template id of the monster, object or NPC the goal is about.
    int64_t getTargetId() const { return mTargetId; }

private:
    int64_t mTargetId;
};

// A quest the player has: its id, its state and its goals.
class TaskVo {
public:
    explicit TaskVo(int64_t taskId, TaskConst::TaskState state = TaskConst::TaskState::Revice,
                    std::vector<SubTaskVo> subTasks = {})
        : mTaskId(taskId), mState(state), mSubTasks(std::move(subTasks)) {}
    int64_t getTaskId() const { return mTaskId; }
    TaskConst::TaskState getState() const { return mState; }
    void setState(TaskConst::TaskState state) { mState = state; }
    const std::vector<SubTaskVo>& getSubTaskList() const { return mSubTasks; }

private:
    int64_t mTaskId;
    TaskConst::TaskState mState;
    std::vector<SubTaskVo> mSubTasks;
};
