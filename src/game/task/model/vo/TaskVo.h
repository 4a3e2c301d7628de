#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/task/TaskConst.h"

// One goal of a quest: what it asks the player to act on.
class SubTaskVo {
public:
    explicit SubTaskVo(int64_t targetId, TaskConst::TaskEvent eventType = TaskConst::TaskEvent::None)
        : mTargetId(targetId), mEventType(eventType) {}
    TaskConst::TaskEvent getEventType() const { return mEventType; }
    // The template id of the monster, object or NPC the goal is about.
    int64_t getTargetId() const { return mTargetId; }
    // The goal's point on the ground plane, in scene units.
    double getPosX() const { return mPosX; }
    double getPosY() const { return mPosY; }
    void setPos(double x, double y) {
        mPosX = x;
        mPosY = y;
    }
    // Its place in its quest's goals, from 0.
    int64_t getTaskIndex() const { return mTaskIndex; }
    void setTaskIndex(int64_t index) { mTaskIndex = index; }
    bool getFinish() const { return mFinish; }
    void setFinish(bool finish) { mFinish = finish; }
    // How far the goal is done.
    int64_t getCount() const { return mCount; }
    void setCount(int64_t count) { mCount = count; }
    // The HUD shows the distance to the goal's point.
    bool getShowDis() const { return mShowDis; }
    void setShowDis(bool show) { mShowDis = show; }
    // The scene the goal is played in (a dungeon goal's dungeon scene), 0 when none.
    int64_t getSceneId() const { return mSceneId; }
    void setSceneId(int64_t sceneId) { mSceneId = sceneId; }

private:
    int64_t mTargetId;
    TaskConst::TaskEvent mEventType;
    double mPosX = 0;
    double mPosY = 0;
    int64_t mTaskIndex = 0;
    int64_t mCount = 0;
    bool mFinish = false;
    bool mShowDis = false;
    int64_t mSceneId = 0;
};

// A goal's content entry: the text of the goal and the count it asks for.
struct TaskContentVo {
    std::string task_name;
    int64_t value = 0;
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
    // The goal the player works on: the first one not finished; null when none is left.
    const SubTaskVo* getSubTask() const {
        for (const SubTaskVo& sub : mSubTasks) {
            if (!sub.getFinish()) {
                return &sub;
            }
        }
        return nullptr;
    }
    TaskConst::TaskType getTaskType() const { return mTaskType; }
    TaskConst::TaskSubType getSubType() const { return mSubType; }
    void setType(TaskConst::TaskType type, TaskConst::TaskSubType subType) {
        mTaskType = type;
        mSubType = subType;
    }
    // The content entry of the goal at that index (from 0), or null.
    const TaskContentVo* getContent(int64_t index) const {
        return index >= 0 && size_t(index) < mContents.size() ? &mContents[size_t(index)] : nullptr;
    }
    void setContentList(std::vector<TaskContentVo> contents) { mContents = std::move(contents); }
    TaskConst::TaskGuideType getGuideShowType() const { return mGuideShowType; }
    void setGuideShowType(TaskConst::TaskGuideType type) { mGuideShowType = type; }
    // Inside a dungeon, the exit button is pointed at once the quest is finished.
    bool getShowCloseGuide() const { return mShowCloseGuide; }
    void setShowCloseGuide(bool show) { mShowCloseGuide = show; }
    // The quest hands itself in.
    bool getAutoSubmit() const { return mAutoSubmit; }
    void setAutoSubmit(bool autoSubmit) { mAutoSubmit = autoSubmit; }

private:
    int64_t mTaskId;
    TaskConst::TaskState mState;
    TaskConst::TaskType mTaskType = TaskConst::TaskType::Main;
    TaskConst::TaskSubType mSubType = TaskConst::TaskSubType::None;
    TaskConst::TaskGuideType mGuideShowType = TaskConst::TaskGuideType::None;
    bool mShowCloseGuide = false;
    bool mAutoSubmit = false;
    std::vector<SubTaskVo> mSubTasks;
    std::vector<TaskContentVo> mContents;
};
