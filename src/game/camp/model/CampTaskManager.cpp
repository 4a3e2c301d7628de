/*
 * Keeps the faction task board in memory from server messages and derives the task red-point flags
 * from it. The constructor loads the static tables once; a full info message then sets the
 * counters and replaces the list, while single records and keyed values patch what is held. After
 * a list change the accept and precious checks run before the closing event goes out, so its
 * listeners read settled results. The flags themselves live in `CampManager`; the precious result
 * stays in a field here.
 */
#include "game/camp/model/CampTaskManager.h"

#include <algorithm>

#include "CampTaskProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/props/model/PropsManager.h"
#include "game/role/CurrencyType.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleVo.h"
#include "game/task/model/vo/TaskVo.h"
#include "pt.pb.h"

namespace {
using TaskConst::TaskState;
namespace K = CampConst::CampTaskValueKey;
using Flag = CampConst::FlagKey;
// The lowest colour that raises the accept flag while the points cover the accept price: a task of
// colour 1 does not, one of colour 2 does.
constexpr int64_t kAcceptGrade = 2;
constexpr int64_t kPreciousGrade = 4;
} // namespace

// Key 4 has no setter; every key sets one field.
const std::array<CampTaskManager::KeyFun, 16> CampTaskManager::kKeyFuns{{
    {K::FreeRefresh, &CampTaskManager::mFreeRefreshCount, nullptr},
    {K::FreeAccept, &CampTaskManager::mFreeAcceptCount, nullptr},
    {K::FreeFinish, &CampTaskManager::mFreeFinishCount, nullptr},
    {K::WeekCardTime, &CampTaskManager::mWeekCardTime, nullptr},
    {K::TaskExp, &CampTaskManager::mTaskExp, nullptr},
    {K::AcceptPrice, &CampTaskManager::mAcceptPrice, nullptr},
    {K::RefreshPrice, &CampTaskManager::mRefreshPrice, nullptr},
    {K::FinishPrice, &CampTaskManager::mFinishPrice, nullptr},
    {K::BuyWeekCardPrice, &CampTaskManager::mBuyWeekCardPrice, nullptr},
    {K::AwardTime, nullptr, &CampTaskManager::mAwardTime},
    {K::MaxFightPoint, nullptr, &CampTaskManager::mMaxFightPoint},
    {K::CardRefreshNum, nullptr, &CampTaskManager::mCurFreshCount},
    {K::FreeAcceptMax, nullptr, &CampTaskManager::mMaxFreeAcceptCount},
    {K::FreeFinishMax, nullptr, &CampTaskManager::mMaxFreeFinishCount},
    {K::MustSNum, nullptr, &CampTaskManager::mMustSCount},
    {K::MustANum, nullptr, &CampTaskManager::mMustACount},
}};

// Rows with a key that is not a number are skipped in both tables. Award steps keep the order in
// which the rows are visited.
CampTaskManager::CampTaskManager(AppContext& ctx) : Model(ctx) {
    ConfigManager::forEachRow("camp_task_cumulative", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        const auto id = key.asNumber();
        if (!id) {
            return;
        }
        // Added only after the id check, so a skipped row leaves no empty step behind.
        AwardStep& step = mAwardConfigDic.emplace_back();
        step.id = static_cast<int>(*id);
        step.needExp = row.getInt("cumulative");
        if (const cfg::View rewards = row.getTable("cumulative_reward")) {
            // The reward list counts from 1, so the loop runs up to and including its size. An
            // entry {5, 100} becomes the pair (5, 100); an index without a table is passed over.
            for (size_t i = 1; i <= rewards.size(); ++i) {
                if (const cfg::View r = rewards.getTable(static_cast<int64_t>(i))) {
                    step.awardList.emplace_back(r.getInt(1), r.getInt(2));
                }
            }
        }
    });
    ConfigManager::forEachRow("camp_task_detail", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        if (const auto id = key.asNumber()) {
            // The first id is the map key, the second goes to the `CampTaskBaseVo` constructor. A
            // repeated id would keep the first row.
            mTaskBaseDic.try_emplace(*id, *id, row);
        }
    });
}

// Null when the table has no such row. The map is filled only in the constructor and its nodes do
// not move, so the pointer holds as long as this manager.
const CampTaskBaseVo* CampTaskManager::getTaskBaseVo(int64_t taskId) const {
    auto it = mTaskBaseDic.find(taskId);
    return it == mTaskBaseDic.end() ? nullptr : &it->second;
}

bool CampTaskManager::isTaskModuleOpen() const {
    return ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(ModuleOpenConst::FunctionId::ForcesTask);
}

// The experience and the taken award ids must be stored before `checkHasAwardCanGet`, which reads
// both. `TaskInfo` is raised last, after the list's own event.
void CampTaskManager::parseCampTaskInfo(const TaskInfoMsg& info, const TaskList& selectTask) {
    mFreeRefreshCount = info.free_refresh;
    mFreeAcceptCount = info.free_accept;
    mFreeFinishCount = info.free_finish;
    mWeekCardTime = info.week_card_time;
    mTaskExp = info.task_exp;
    mAwardTime = info.award_time;
    mCurFreshCount = info.card_refresh_num;
    mAwardIds = info.award_ids;
    updateTaskList(selectTask);
    checkHasAwardCanGet();
    dispatchEvent(LocalEvent::TaskInfo);
}

CampTaskVo CampTaskManager::makeTask(const CampTaskProtocol::pt_camp_task& record) const {
    CampTaskVo vo;
    const CampTaskBaseVo* base = getTaskBaseVo(record.task_id());
    if (base == nullptr) {
        // The server holds the task; it stays on the board without its static data.
        log_warn("camp_task_detail has no row for faction task", record.task_id());
    }
    // The id is passed beside the row because the row may be null here.
    vo.setBaseData(base, record.task_id());
    vo.setState(TaskState(record.state()));
    vo.setCurProgress(record.progress());
    vo.setMaxProgerss(record.max_progress());
    vo.setIsLock(record.is_lock());
    vo.setRewardList(record.awards(), ctx().modules().get<PropsManager>());
    return vo;
}

// Worked out from the whole list, so an empty board clears the flag. Unlike the accept and award
// flags, it is written even while the module is closed.
void CampTaskManager::setTaskCompleteFlag() {
    const bool complete =
        std::any_of(mTaskList.begin(), mTaskList.end(), [](const CampTaskVo& t) { return t.isAllFinish(); });
    ctx().modules().get<CampManager>().setFlagValue(Flag::TaskComplete, complete);
}

// Replaces each held task with a new object, so references and iterators into the old list end
// here.
void CampTaskManager::updateTaskList(const TaskList& list) {
    mTaskList.clear();
    for (const auto& record : list) {
        mTaskList.push_back(makeTask(record));
    }
    setTaskCompleteFlag();
    checkCanAcceptTask();
    checkHasPreciousTask();
    dispatchEvent(LocalEvent::TaskListUpdate);
}

// Patches the held task in place; its static data and rewards stay as they were. An id not on the
// board adds no task, and the final event then carries no value.
void CampTaskManager::updateSingleTaskList(const CampTaskProtocol::pt_camp_task& record) {
    std::optional<CampTaskVo> updated;
    auto it = std::find_if(mTaskList.begin(), mTaskList.end(),
                           [&](const CampTaskVo& t) { return t.getTaskID() == record.task_id(); });
    if (it != mTaskList.end()) {
        CampTaskVo& task = *it;
        // The old state has to be saved before the next line overwrites it.
        task.setPreState(task.getState());
        task.setState(TaskState(record.state()));
        const int64_t heldProgress = task.getCurProgress();
        const int64_t heldMax = task.getMaxProgerss();
        // Only a change between two non-zero values counts: 3 to 5 raises the event with the old
        // 3, while 0 to 1, 3 to 0 and 3 to 3 do not.
        const bool progressed = heldProgress != record.progress() && heldProgress != 0 && record.progress() != 0;
        task.setCurProgress(record.progress());
        task.setMaxProgerss(record.max_progress());
        task.setIsLock(record.is_lock());
        if (progressed) {
            dispatchEvent(LocalEvent::TaskProgressUpdate, heldProgress, heldMax);
        }
        CampManager& camp = ctx().modules().get<CampManager>();
        if (task.isAllFinish()) {
            camp.setFlagValue(Flag::TaskComplete, true);
        }
        // Copied before the erase below destroys the element, so listeners still receive a task
        // that has just left the board.
        updated = task;
        if (task.getState() == TaskState::Over) {
            mTaskList.erase(it);
            camp.setFlagValue(Flag::TaskComplete, false);
        }
    }
    checkCanAcceptTask();
    checkHasPreciousTask();
    dispatchEvent(LocalEvent::TaskSingleUpdate, updated);
}

void CampTaskManager::updateValue(int key, int64_t value) {
    auto it = std::find_if(kKeyFuns.begin(), kKeyFuns.end(), [key](const KeyFun& f) { return f.key == key; });
    if (it == kKeyFuns.end()) {
        return;
    }
    // Each table entry has exactly one of the two member pointers set, so the else branch needs no
    // null check. A new entry must keep to that.
    if (it->plain != nullptr) {
        this->*(it->plain) = value;
    } else {
        this->*(it->optional) = value;
    }
    dispatchEvent(LocalEvent::AttUpdate, key);
}

void CampTaskManager::parseDupTraceMsg(DupInfoTrace trace) {
    mDupInfoTrace = std::move(trace);
    dispatchEvent(LocalEvent::DUP_INFO_TRACE_CHANGE);
}

// The held offers are replaced as a whole; an empty list leaves none, and `getGoodsInfo` then
// gives null. No event is raised.
void CampTaskManager::setGoodsInfo(const GoodsList& list) {
    mGoodsInfo.clear();
    for (const auto& record : list) {
        mGoodsInfo.emplace_back().parseGoodsData(record);
    }
}

std::optional<int64_t> CampTaskManager::getGoodsID() const {
    if (const ChargeGiftVo* offer = getGoodsInfo()) {
        return offer->getGoodsID();
    }
    return std::nullopt;
}

void CampTaskManager::checkCanAcceptTask() {
    // While the module is closed the accept flag keeps its last value.
    if (!isTaskModuleOpen()) {
        return;
    }
    const int64_t points = ctx().modules().get<RoleManager>().getRoleVo().getAmount(ShopConst::CurrencyType::CampTaskFightPoint);
    bool flag = false;
    // With a price of 10 and 12 points, a task of colour 2 or more raises the flag. With 8 points
    // colour no longer matters, and only a task in state `Revice` does.
    if (mAcceptPrice <= points && !mTaskList.empty()) {
        flag = std::any_of(mTaskList.begin(), mTaskList.end(),
                           [](const CampTaskVo& t) { return t.getColor() >= kAcceptGrade; });
    } else {
        flag = std::any_of(mTaskList.begin(), mTaskList.end(),
                           [](const CampTaskVo& t) { return t.getState() == TaskState::Revice; });
    }
    ctx().modules().get<CampManager>().setFlagValue(Flag::TaskAccept, flag);
}

// A precious task must have colour 4 or more, be in state `Trigger` and be unlocked, all at once.
void CampTaskManager::checkHasPreciousTask() {
    mHasPreciousTask = std::any_of(mTaskList.begin(), mTaskList.end(), [](const CampTaskVo& t) {
        return t.getColor() >= kPreciousGrade && t.getState() == TaskState::Trigger && t.getIsLock() == 0;
    });
}

void CampTaskManager::checkHasAwardCanGet() {
    const bool canTake = std::any_of(mAwardConfigDic.begin(), mAwardConfigDic.end(), [this](const AwardStep& s) {
        // Reaching the need exactly is enough. With steps at 100 and 200 and 150 experience, the
        // first step counts until its id is among the taken ones; the second does not count yet.
        return std::find(mAwardIds.begin(), mAwardIds.end(), s.id) == mAwardIds.end() && s.needExp <= mTaskExp;
    });
    if (isTaskModuleOpen()) {
        ctx().modules().get<CampManager>().setFlagValue(Flag::TaskAward, canTake);
    }
}

// Only a lock value of 1 counts as locked. At the maximum the first value is already false.
std::pair<bool, int> CampTaskManager::canLockTask() const {
    const int locked = static_cast<int>(
        std::count_if(mTaskList.begin(), mTaskList.end(), [](const CampTaskVo& t) { return t.getIsLock() == 1; }));
    return {locked < CampConst::CAMP_TASK_MAX_LOCK_NUM, locked};
}

// The vector is returned by value but its entries share the same `PropsVo` objects. Without a
// match it is empty.
std::vector<std::shared_ptr<PropsVo>> CampTaskManager::getTaskAwardList(int64_t subTaskId) const {
    for (const CampTaskVo& t : mTaskList) {
        const auto& ids = t.getTaskIDList();
        if (std::find(ids.begin(), ids.end(), subTaskId) != ids.end()) {
            return t.getRewardList();
        }
    }
    return {};
}

bool CampTaskManager::hasTaskFinish(const TaskVo& task) const {
    for (const CampTaskVo& t : mTaskList) {
        if (t.getBaseVo() == nullptr) {
            continue;
        }
        if (t.isAllFinish()) {
            return true;
        }
        const auto& ids = t.getTaskIDList();
        // Covers a board task not yet marked finished: with sub-tasks 11, 12 and 13, passing 13 in
        // state `Finish` at progress 3 of 3 gives true, while passing 12 does not.
        if (!ids.empty() && ids.back() == task.getTaskId() && task.getState() == TaskState::Finish &&
            t.getCurProgress() == t.getMaxProgerss()) {
            return true;
        }
    }
    return false;
}

bool CampTaskManager::isFirstTask(const TaskVo& task) const {
    for (const CampTaskVo& t : mTaskList) {
        const auto& ids = t.getTaskIDList();
        // The empty check must stand before `front()`, which is undefined on an empty vector.
        if (t.getBaseVo() == nullptr || ids.empty() || ids.front() != task.getTaskId()) {
            continue;
        }
        // Either the board task is in `Revice` at progress 1, or the passed sub-task is in
        // `Revice` while the board task is still in `Trigger`.
        if ((t.getState() == TaskState::Revice && t.getCurProgress() == 1) ||
            (task.getState() == TaskState::Revice && t.getState() == TaskState::Trigger)) {
            return true;
        }
    }
    return false;
}

void CampTaskManager::setAssistDupTaskVo(std::shared_ptr<const TaskVo> task) {
    mCusTaskVo = std::move(task);
    dispatchEvent(LocalEvent::AssistTaskChange);
}

// Resets only these two fields and raises no event, unlike passing null to `setAssistDupTaskVo`.
// The board, counters and prices stay.
void CampTaskManager::clear() {
    mCusTaskVo.reset();
    mIsFirstOpenTask = true;
}
