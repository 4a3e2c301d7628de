/*
 * Declares a controller whose handlers are all private and fall into two groups: those taking
 * plain event arguments, and those taking a decoded server message by reference. The three
 * protected overrides are its entry points from the framework base class. What the handlers share
 * is small: two optional timer ids, two flags, and a role pointer kept beside a lifetime token.
 * Other code can ask whether a timer or the dungeon listening is on, but has no direct call to
 * start or stop either.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/Controller.h"
#include "core/utils/DynTable.h"

namespace CampTaskProtocol {
// Forward declarations are enough here because the handlers take these messages by const
// reference. Their full definitions are needed only where the fields are read.
class SC_CAMP_TASK_INFO;
class SC_CAMP_UPDATE_ALL_TASK;
class SC_CAMP_UPDATE_ONE_TASK;
class SC_CAMP_TASK_UPDATE_VALUE;
class SC_CAMP_GET_AWARD;
class SC_DUP_CAMP_TASK_TRACE;
class SC_CAMP_TASK_GOODS_INFO;
} // namespace CampTaskProtocol
class RoleBaseVo;
struct CurrencyChangeRecord;

// The faction tasks over the wire: the board asked for once per login, the task requests, the
// progress flash, the week card's red-point timer, and the faction task dungeon from its start
// countdown to the task window reopened on return.
class CampTaskController : public Controller {
public:
    static constexpr std::string_view kModuleName = "CampTaskController";
    static constexpr std::string_view kTaskView = "CampTaskView";
    static constexpr std::string_view kProgressView = "CampTaskProgressView";
    static constexpr std::string_view kDiffDupTipView = "CampAssistDiffDupTipView";
    static constexpr std::string_view kDupCompleteView = "CampTaskDupCompleteView";
    // Seconds from a won task dungeon to its exit.
    static constexpr double kWinExitDelay = 6.0;

    explicit CampTaskController(AppContext& ctx) : Controller(ctx) {}
    ~CampTaskController() override;

    // The presence of an id is what counts, not its value: an index of 0 still reads as running.
    // Stopping the timer must therefore empty the optional, or this stays true. The exit query
    // below follows the same rule.
    bool isCardTimerRunning() const { return mCardTimerIndex.has_value(); }
    bool isExitPending() const { return mDelayTimerId.has_value(); }
    bool isInDupListening() const { return mDupListening; }

protected:
    void listNotification() override;
    void registerMsgHandler() override;
    void onGameRestartedHandler() override;

private:
    void onEnterSceneSuccess();
    void onOpenCampTaskViewHandler(const DynValue& showPrivilege);
    void onCampTaskRefreshHandler();
    void onCampTaskLockHandler(const int64_t& taskId, const int& lock);
    void onCampTaskAcceptHandler(const int64_t& taskId);
    void onCampTaskQuickFinishHandler(const int64_t& taskId);
    void onCampTaskGiveUpHandler(const int64_t& taskId);
    void onReqGetAward(const int& awardId);
    // The type can be absent, so this handler and the two below that take it must test it before
    // using it as a number.
    void onDupSceneEnter(const std::optional<int>& type);
    void onDupSceneExit(const std::optional<int>& type);
    void onReopenViewHandler(const std::optional<int>& type);
    void requestExithandler();
    void onDupCdTime(const int64_t& seconds);
    void onDupFinish();
    void onDupFail();
    void onRelived();
    void onCloseTaskView();
    void onTaskProgressUpdateHandler(const int64_t& curProgress, const int64_t& maxProgress);
    void onOpenAssistDupHandler();
    void onModuleOpenAdd(const std::vector<int64_t>& ids);
    void onModuleOpenListUpdate();
    void onFightPointChange(const CurrencyChangeRecord& change);

    void onTaskInfo(const CampTaskProtocol::SC_CAMP_TASK_INFO& msg);
    void onUpdateAllTask(const CampTaskProtocol::SC_CAMP_UPDATE_ALL_TASK& msg);
    void onUpdateOneTask(const CampTaskProtocol::SC_CAMP_UPDATE_ONE_TASK& msg);
    void onUpdateValue(const CampTaskProtocol::SC_CAMP_TASK_UPDATE_VALUE& msg);
    void onGetAward(const CampTaskProtocol::SC_CAMP_GET_AWARD& msg);
    void onDupTrace(const CampTaskProtocol::SC_DUP_CAMP_TASK_TRACE& msg);
    void onGoodsInfo(const CampTaskProtocol::SC_CAMP_TASK_GOODS_INFO& msg);

    void onReqCampTaskInfo();
    void onCampTaskExitHandler();
    void startCardTimer();
    void stopCardTimer();
    void cardTimerUpdate();
    void cancelExitCall();
    void listenDup(bool on);
    void listenFightPoint();

    bool mIsFirstEnterScene = true;
    std::optional<int64_t> mCardTimerIndex;
    std::optional<int64_t> mDelayTimerId;
    bool mDupListening = false;
    // Null until a role is assigned, so any use has to allow for that.
    RoleBaseVo* mRole = nullptr;
    LifetimeToken mRoleToken;
};
