#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/camp/model/vo/CampTaskBaseVo.h"
#include "game/camp/model/vo/CampTaskVo.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

namespace CampTaskProtocol {
class pt_camp_task;
}
namespace pt {
class pt_charge_gift;
}
class TaskVo;

// The faction task board as the server reports it: the tasks, the keyed counters and prices,
// the cumulative award steps, the week card and its offer, the task dungeon's trace, and the
// three task red points it writes into the faction's flag store.
class CampTaskManager : public Model {
public:
    static constexpr std::string_view kModuleName = "CampTaskManager";
    struct LocalEvent {
        static constexpr EventName<> TaskInfo{"TaskInfo"};
        static constexpr EventName<> TaskListUpdate{"TaskListUpdate"};
        // The value key just applied.
        static constexpr EventName<int> AttUpdate{"AttUpdate"};
        // The award step just taken.
        static constexpr EventName<int> GetAwardUpdate{"GetAwardUpdate"};
        static constexpr EventName<> DUP_INFO_TRACE_CHANGE{"DUP_INFO_TRACE_CHANGE"};
        static constexpr EventName<> CLOSE_TASK_VIEW{"CLOSE_TASK_VIEW"};
        // The updated task (a removed one in state `Over`), or none for a task not on the board.
        static constexpr EventName<std::optional<CampTaskVo>> TaskSingleUpdate{"TaskSingleUpdate"};
        // The progress and maximum from before the update.
        static constexpr EventName<int64_t, int64_t> TaskProgressUpdate{"TaskProgressUpdate"};
        static constexpr EventName<> AssistTaskChange{"AssistTaskChange"};
    };
    using TaskList = google::protobuf::RepeatedPtrField<CampTaskProtocol::pt_camp_task>;
    using GoodsList = google::protobuf::RepeatedPtrField<pt::pt_charge_gift>;

    // A cumulative award step of `camp_task_cumulative`.
    struct AwardStep {
        int id = 0;
        int64_t needExp = 0;
        std::vector<KeyValueVo> awardList;
    };
    struct TraceTarget {
        int64_t tid = 0;
        int64_t count = 0;
        int64_t total = 0;
    };
    // The task dungeon's trace, fields as the server names them.
    struct DupInfoTrace {
        int64_t cur_progress = 0;
        int64_t max_progress = 0;
        std::vector<TraceTarget> mon_list;
        int64_t end_time = 0;
        int64_t owner_id = 0;
        std::string owner_name;
        int64_t item_tid = 0;
        int64_t item_num = 0;
    };
    struct TaskInfoMsg {
        int64_t free_refresh = 0;
        int64_t free_accept = 0;
        int64_t free_finish = 0;
        int64_t week_card_time = 0;
        int64_t task_exp = 0;
        int64_t award_time = 0;
        int64_t card_refresh_num = 0;
        std::vector<int> award_ids;
    };

    explicit CampTaskManager(AppContext& ctx);

    void parseCampTaskInfo(const TaskInfoMsg& info, const TaskList& selectTask);
    void updateTaskList(const TaskList& list);
    void updateSingleTaskList(const CampTaskProtocol::pt_camp_task& record);
    // Runs the key's setter and raises AttUpdate; a key without one changes nothing.
    void updateValue(int key, int64_t value);
    void parseDupTraceMsg(DupInfoTrace trace);
    const std::optional<DupInfoTrace>& getDupInfoTrace() const { return mDupInfoTrace; }
    void setGoodsInfo(const GoodsList& list);
    // The week card's offer, or null.
    const ChargeGiftVo* getGoodsInfo() const { return mGoodsInfo.empty() ? nullptr : &mGoodsInfo.front(); }
    std::optional<int64_t> getGoodsID() const;
    void setDupSuccessState(bool flag) { mIsFinish = flag; }
    std::optional<bool> getDupSuccessState() const { return mIsFinish; }

    void checkCanAcceptTask();
    void checkHasPreciousTask();
    void checkHasAwardCanGet();
    // Whether one more task may be locked, and how many are locked now.
    std::pair<bool, int> canLockTask() const;

    // The rewards of the first board task whose sub-tasks hold the id.
    std::vector<std::shared_ptr<PropsVo>> getTaskAwardList(int64_t subTaskId) const;
    bool hasTaskFinish(const TaskVo& task) const;
    bool isFirstTask(const TaskVo& task) const;

    std::vector<CampTaskVo>& getTaskList() { return mTaskList; }
    const std::vector<CampTaskVo>& getTaskList() const { return mTaskList; }
    const std::vector<AwardStep>& getAwardConfigDic() const { return mAwardConfigDic; }
    std::vector<int>& getAwardIds() { return mAwardIds; }
    const std::vector<int>& getAwardIds() const { return mAwardIds; }
    const std::array<int64_t, 4>& getPrivilegeList() const { return mPrivilegeList; }
    const CampTaskBaseVo* getTaskBaseVo(int64_t taskId) const;

    int64_t getFreeRefreshCount() const { return mFreeRefreshCount; }
    int64_t getFreeAcceptCount() const { return mFreeAcceptCount; }
    int64_t getFreeFinishCount() const { return mFreeFinishCount; }
    int64_t getWeekCardTime() const { return mWeekCardTime; }
    int64_t getTaskExp() const { return mTaskExp; }
    int64_t getAcceptPrice() const { return mAcceptPrice; }
    int64_t getRefreshPrice() const { return mRefreshPrice; }
    int64_t getFinishPrice() const { return mFinishPrice; }
    int64_t getBuyWeekCardPrice() const { return mBuyWeekCardPrice; }
    std::optional<int64_t> getAwardTime() const { return mAwardTime; }
    std::optional<int64_t> getMaxFightPoint() const { return mMaxFightPoint; }
    std::optional<int64_t> getCurFreshCount() const { return mCurFreshCount; }
    std::optional<int64_t> getMaxFreeAcceptCount() const { return mMaxFreeAcceptCount; }
    std::optional<int64_t> getMaxFreeFinishCount() const { return mMaxFreeFinishCount; }
    std::optional<int64_t> getMustSCount() const { return mMustSCount; }
    std::optional<int64_t> getMustACount() const { return mMustACount; }

    bool getHasPreciousTask() const { return mHasPreciousTask; }
    void setHasPreciousTask(bool flag) { mHasPreciousTask = flag; }
    bool getCardLimitTimeHasTip() const { return mCardLimitTimeHasTip; }
    void setCardLimitTimeHasTip(bool flag) { mCardLimitTimeHasTip = flag; }
    bool getIsFirstOpenTask() const { return mIsFirstOpenTask; }
    void setIsFirstOpenTask(bool flag) { mIsFirstOpenTask = flag; }
    void setAssistDupTaskVo(std::shared_ptr<const TaskVo> task);
    const std::shared_ptr<const TaskVo>& getAssistDupTaskVo() const { return mCusTaskVo; }

    // The per-login state: the stored dungeon task and the first-open flag.
    void clear();

private:
    // One value key and the field it sets: a plain or a not-yet-sent value.
    struct KeyFun {
        int key;
        int64_t CampTaskManager::*plain;
        std::optional<int64_t> CampTaskManager::*optional;
    };
    static const std::array<KeyFun, 16> kKeyFuns;

    CampTaskVo makeTask(const CampTaskProtocol::pt_camp_task& record) const;
    void setTaskCompleteFlag();
    bool isTaskModuleOpen() const;

    int64_t mAcceptPrice = 0;
    int64_t mRefreshPrice = 0;
    int64_t mFinishPrice = 0;
    int64_t mBuyWeekCardPrice = 0;
    int64_t mFreeRefreshCount = 0;
    int64_t mFreeAcceptCount = 0;
    int64_t mFreeFinishCount = 0;
    int64_t mWeekCardTime = 0;
    std::optional<int64_t> mMaxFreeAcceptCount;
    std::optional<int64_t> mMaxFreeFinishCount;
    std::optional<int64_t> mCurFreshCount;
    std::optional<int64_t> mMustSCount;
    std::optional<int64_t> mMustACount;
    int64_t mTaskExp = 0;
    std::vector<int> mAwardIds;
    std::optional<int64_t> mAwardTime;
    std::optional<int64_t> mMaxFightPoint;
    std::vector<CampTaskVo> mTaskList;
    std::map<int64_t, CampTaskBaseVo> mTaskBaseDic;
    std::vector<AwardStep> mAwardConfigDic;
    bool mHasPreciousTask = false;
    std::vector<ChargeGiftVo> mGoodsInfo;
    std::array<int64_t, 4> mPrivilegeList{14250, 14251, 14252, 14253};
    bool mCardLimitTimeHasTip = false;
    bool mIsFirstOpenTask = true;
    std::optional<DupInfoTrace> mDupInfoTrace;
    std::optional<bool> mIsFinish;
    std::shared_ptr<const TaskVo> mCusTaskVo;
};
