#pragma once
#include <string_view>
#include <cstdint>
#include <optional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/framework/Model.h"
#include "game/task/TaskConst.h"
#include "game/task/model/vo/TaskVo.h"

// A task's configuration record, as far as it is read so far.
class TaskBaseVo {
public:
    TaskBaseVo(int64_t id, TaskConst::TaskType type) : mId(id), mTaskType(type) {}
    int64_t getId() const { return mId; }
    TaskConst::TaskType getTaskType() const { return mTaskType; }

private:
    int64_t mId;
    TaskConst::TaskType mTaskType;
};

// The vertical extent of a widget on screen, in pixels.
struct ExaNodePosition {
    double height = 0;
    double y = 0;
};

// The task service, as far as it is used so far: the task records by id and the current main
// quest, handed in by whoever reads them, and the screen extents that widgets register under
// their node kind.
class TaskManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TaskManager";
    explicit TaskManager(AppContext& ctx) : Model(ctx) {}
    // The record, or null.
    const TaskBaseVo* getTaskBaseVoById(int64_t taskId) const;
    void setTaskBaseVo(TaskBaseVo vo);
    // Nothing until a quest service hands one in.
    const std::optional<TaskVo>& getMainTaskData() const { return mMainTaskData; }
    void setMainTaskData(std::optional<TaskVo> task) { mMainTaskData = task; }

    // The quests the player has accepted, by id, handed in by whoever reads them.
    void setAcceptTaskData(TaskVo task);
    void removeAcceptTaskData(int64_t taskId) { mAcceptTasks.erase(taskId); }
    // The accepted quest, or null.
    const TaskVo* getAcceptTaskDataById(int64_t taskId) const;

    // The quests the player holds, in any state, handed in by whoever reads them.
    void setTask(TaskVo task);
    void removeTask(int64_t taskId) { mTasks.erase(taskId); }
    // The player's quest, or null.
    const TaskVo* getTaskById(int64_t taskId) const;
    const std::unordered_map<int64_t, TaskVo>& getTaskDic() const { return mTasks; }
    // The held quests of that type and sub-type, by ascending id; empty for none.
    std::vector<const TaskVo*> getTaskListByTypeAndSubtype(TaskConst::TaskType type,
                                                           TaskConst::TaskSubType subType) const;
    // The held quests of that type, by ascending id; empty for none.
    std::vector<const TaskVo*> getTaskListByType(TaskConst::TaskType type) const;
    // The held quest of that type with the smallest id, or null (the main quest for `Main`).
    const TaskVo* getTaskVoByType(TaskConst::TaskType type) const;
    // The quest whose icon the map shows for the quest: the held quest of that id, or null.
    const TaskVo* getShowMapIconTaskVo(const TaskVo& task) const { return getTaskById(task.getTaskId()); }
    // Where a quest leads: its scene and point (world x and z), handed in by whoever reads the
    // quest's goals; none for a quest without one.
    struct SceneInfo {
        int64_t sceneId = 0;
        double x = 0;
        double z = 0;
    };
    void setSceneInfo(int64_t taskId, SceneInfo info) { mSceneInfos[taskId] = info; }
    std::optional<SceneInfo> getSceneInfo(const TaskVo& task) const;
    // The map icon of the quest's state; empty for a state without one.
    std::string getMiniMapTaskIcon(const TaskVo& task) const {
        return std::string(TaskConst::TaskIconCfg(task.getState()).value_or(""));
    }

    // The main quest's guide was interrupted by the player's own action.
    void setPassivityInterruptGuide(bool interrupted) { mPassivityInterruptGuide = interrupted; }
    bool getPassivityInterruptGuide() const { return mPassivityInterruptGuide; }

    // The guide that blocks the main quest (a tutorial guide id), handed in by whoever reads
    // the quest; none while nothing blocks it.
    std::optional<int64_t> getMainTaskLimitGuide() const { return mMainTaskLimitGuide; }
    void setMainTaskLimitGuide(std::optional<int64_t> guideId) { mMainTaskLimitGuide = guideId; }

    // The screen extent of a node kind; a second one replaces the first.
    void setExaNodePostion(TaskConst::NodeType type, ExaNodePosition position) { mExaNodes[type] = position; }
    void deleteExaNodePosition(TaskConst::NodeType type) { mExaNodes.erase(type); }
    // The extent, or nothing.
    std::optional<ExaNodePosition> getExaNodePosition(TaskConst::NodeType type) const;

private:
    std::unordered_map<int64_t, TaskBaseVo> mTaskBaseVos;
    std::optional<TaskVo> mMainTaskData;
    std::unordered_map<int64_t, TaskVo> mAcceptTasks;
    std::unordered_map<int64_t, TaskVo> mTasks;
    std::unordered_map<int64_t, SceneInfo> mSceneInfos;
    bool mPassivityInterruptGuide = false;
    std::optional<int64_t> mMainTaskLimitGuide;
    std::map<TaskConst::NodeType, ExaNodePosition> mExaNodes;
};
