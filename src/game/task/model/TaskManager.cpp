/*
 * Keeps task records, quests, scene infos and widget extents in maps and answers lookups from
 * them. Each setter here reads the id from the value and stores the value under it, replacing an
 * entry already there. Record and quest lookups hand out pointers into the maps, which stay good
 * until the entry is erased; storing the same id again changes the object they point to. Scene
 * infos and extents are returned as copies.
 */
#include "game/task/model/TaskManager.h"

#include <algorithm>

const TaskBaseVo* TaskManager::getTaskBaseVoById(int64_t taskId) const {
    auto it = mTaskBaseVos.find(taskId);
    return it == mTaskBaseVos.end() ? nullptr : &it->second;
}

void TaskManager::setTaskBaseVo(TaskBaseVo vo) {
    int64_t id = vo.getId();
    // insert_or_assign works without a default constructor, which the record does not have and
    // operator[] would need.
    mTaskBaseVos.insert_or_assign(id, std::move(vo));
}

std::optional<ExaNodePosition> TaskManager::getExaNodePosition(TaskConst::NodeType type) const {
    auto it = mExaNodes.find(type);
    return it == mExaNodes.end() ? std::nullopt : std::optional<ExaNodePosition>(it->second);
}

void TaskManager::setAcceptTaskData(TaskVo task) {
    const int64_t id = task.getTaskId();
    mAcceptTasks.insert_or_assign(id, std::move(task));
}

const TaskVo* TaskManager::getAcceptTaskDataById(int64_t taskId) const {
    auto it = mAcceptTasks.find(taskId);
    return it == mAcceptTasks.end() ? nullptr : &it->second;
}

void TaskManager::setTask(TaskVo task) {
    const int64_t id = task.getTaskId();
    mTasks.insert_or_assign(id, std::move(task));
}

const TaskVo* TaskManager::getTaskById(int64_t taskId) const {
    auto it = mTasks.find(taskId);
    return it == mTasks.end() ? nullptr : &it->second;
}

std::optional<TaskManager::SceneInfo> TaskManager::getSceneInfo(const TaskVo& task) const {
    auto it = mSceneInfos.find(task.getTaskId());
    if (it == mSceneInfos.end()) {
        return std::nullopt;
    }
    return it->second;
}

// The map has no fixed order, so the whole of it is scanned. With ids 30, 10 and 20 of the type
// visited in that order, found goes from 30 to 10 and stays there.
const TaskVo* TaskManager::getTaskVoByType(TaskConst::TaskType type) const {
    const TaskVo* found = nullptr;
    for (const auto& [id, task] : mTasks) {
        if (task.getTaskType() == type && (!found || task.getTaskId() < found->getTaskId())) {
            found = &task;
        }
    }
    return found;
}

std::vector<const TaskVo*> TaskManager::getTaskListByType(TaskConst::TaskType type) const {
    std::vector<const TaskVo*> list;
    for (const auto& [id, task] : mTasks) {
        if (task.getTaskType() == type) {
            list.push_back(&task);
        }
    }
    // Sorted because the order of an unordered_map may change when it grows.
    std::sort(list.begin(), list.end(), [](const TaskVo* a, const TaskVo* b) { return a->getTaskId() < b->getTaskId(); });
    return list;
}

std::vector<const TaskVo*> TaskManager::getTaskListByTypeAndSubtype(TaskConst::TaskType type,
                                                                    TaskConst::TaskSubType subType) const {
    std::vector<const TaskVo*> list;
    for (const auto& [id, task] : mTasks) {
        if (task.getTaskType() == type && task.getSubType() == subType) {
            list.push_back(&task);
        }
    }
    std::sort(list.begin(), list.end(), [](const TaskVo* a, const TaskVo* b) { return a->getTaskId() < b->getTaskId(); });
    return list;
}
