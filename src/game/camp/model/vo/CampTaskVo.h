#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/task/TaskConst.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace PropsProtocol {
class pt_bag_props;
}
class CampTaskBaseVo;
class PropsCatalogue;
class PropsVo;

// One task on the board: the static part points at its table row (the sub-task list is the
// row's own), the rest is what the server reports. A task without a row has grade 0, empty
// texts and no sub-tasks.
class CampTaskVo {
public:
    using AwardList = google::protobuf::RepeatedPtrField<PropsProtocol::pt_bag_props>;

    void setBaseData(const CampTaskBaseVo* base, int64_t taskId);
    const CampTaskBaseVo* getBaseVo() const { return mBase; }

    int64_t getTaskID() const { return mTaskId; }
    int64_t getColor() const;
    std::string_view getTitle() const;
    std::string_view getDescribe() const;
    std::string_view getTaskSummary() const;
    const std::vector<int64_t>& getTaskIDList() const;

    std::optional<TaskConst::TaskState> getState() const { return mState; }
    void setState(std::optional<TaskConst::TaskState> state) { mState = state; }
    std::optional<TaskConst::TaskState> getPreState() const { return mPreState; }
    void setPreState(std::optional<TaskConst::TaskState> state) { mPreState = state; }
    int64_t getCurProgress() const { return mCurProgress; }
    void setCurProgress(int64_t v) { mCurProgress = v; }
    int64_t getMaxProgerss() const { return mMaxProgerss; }
    void setMaxProgerss(int64_t v) { mMaxProgerss = v; }
    int64_t getIsLock() const { return mIsLock; }
    void setIsLock(int64_t v) { mIsLock = v; }
    // Finished with its progress at the maximum: the whole task is done.
    bool isAllFinish() const { return mState == TaskConst::TaskState::Finish && mCurProgress == mMaxProgerss; }

    // One item per award record whose template the catalogue knows, in record order.
    void setRewardList(const AwardList& awards, PropsCatalogue& catalogue);
    const std::vector<std::shared_ptr<PropsVo>>& getRewardList() const { return mRewards; }

private:
    const CampTaskBaseVo* mBase = nullptr;
    int64_t mTaskId = 0;
    std::optional<TaskConst::TaskState> mState;
    std::optional<TaskConst::TaskState> mPreState;
    int64_t mCurProgress = 0;
    int64_t mMaxProgerss = 0;
    int64_t mIsLock = 0;
    std::vector<std::shared_ptr<PropsVo>> mRewards;
};
