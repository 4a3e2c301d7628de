#pragma once
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "core/framework/Model.h"

// A quest's flow record: the quest has a scripted flow. Only its existence is read so far.
class TaskFlowBaseVo {
public:
    explicit TaskFlowBaseVo(int64_t taskId) : mTaskId(taskId) {}
    int64_t getTaskId() const { return mTaskId; }

private:
    int64_t mTaskId;
};

// The quests' flow records, handed in by whoever reads them until the task feature reads its
// table.
class TaskFlowManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TaskFlowManager";
    explicit TaskFlowManager(AppContext& ctx) : Model(ctx) {}

    // A second record of a quest replaces the first.
    void setTaskFlowBaseVo(TaskFlowBaseVo vo) { mFlows.insert_or_assign(vo.getTaskId(), vo); }
    // The quest's flow record, or null.
    const TaskFlowBaseVo* getTaskFlowBaseVo(int64_t taskId) const {
        auto it = mFlows.find(taskId);
        return it == mFlows.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<int64_t, TaskFlowBaseVo> mFlows;
};
