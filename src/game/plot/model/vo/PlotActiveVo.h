#pragma once
#include <cstdint>

// A plot as the quests know it: its id and the quest it belongs to.
class PlotActiveVo {
public:
    PlotActiveVo(int64_t tid, int64_t taskId) : mTid(tid), mTaskId(taskId) {}
    int64_t getTid() const { return mTid; }
    int64_t getTaskId() const { return mTaskId; }

private:
    int64_t mTid;
    int64_t mTaskId;
};
