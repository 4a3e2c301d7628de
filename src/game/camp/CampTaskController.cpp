/*
 * Runs the faction task feature: window events become request packets, server packets update
 * `CampTaskManager`, and the manager's own events open or close windows. Besides that it drives
 * three things with a lifetime: a repeating timer that watches the week card's remaining time, a
 * set of listeners that exists only during a task dungeon, and a delayed exit after a won run.
 * Each has a matching stop step, and the destructor runs all three. Task data is requested on the
 * first scene entry after start or restart, since a restart clears the model.
 */
#include "game/camp/CampTaskController.h"

#include <algorithm>
#include <utility>

#include "CampTaskProtocol.pb.h"
#include "DupProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampConst.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampTaskManager.h"
#include "game/camp/view/task/CampTaskProgressView.h"
#include "game/camp/view/task/CampTaskView.h"
#include "game/common/CommonEvents.h"
#include "game/common/HudEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/event/Event.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneTypeManager.h"
#include "game/team/TeamConsts.h"
#include "game/team/TeamEvents.h"
#include "game/team/model/TeamManager.h"
#include "game/tip/Alert.h"

namespace {

namespace CampTaskP = CampTaskProtocol;
using CampTaskE = CampTaskManager::LocalEvent;
constexpr int64_t kInTaskDupText = 17174;
constexpr int64_t kExitAskText = 70160;
// 24 × 60 × 60 = 86400 seconds, compared below with the week card's remaining time.
constexpr int64_t kOneDay = 86400;

CampTaskManager& model(AppContext& ctx) { return ctx.modules().get<CampTaskManager>(); }
bool inTaskDup(AppContext& ctx) { return ctx.modules().get<DupTypeManager>().isInCampTaskDup(); }

} // namespace

CampTaskController::~CampTaskController() {
    // The listeners, the timer and the delayed call are all tied to this object, so they are taken
    // down before it goes.
    listenDup(false);
    stopCardTimer();
    cancelExitCall();
}

void CampTaskController::listNotification() {
    addGlobalEventHandler<&CampTaskController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&CampTaskController::onOpenCampTaskViewHandler>(Event::CAMP_OPTN_TASK_VIEW);
    addGlobalEventHandler<&CampTaskController::onCampTaskRefreshHandler>(Event::CAMP_TASK_REFRESH);
    addGlobalEventHandler<&CampTaskController::onCampTaskLockHandler>(Event::CAMP_TASK_LOCK_OR_UNLOCK);
    addGlobalEventHandler<&CampTaskController::onCampTaskAcceptHandler>(Event::CAMP_TASK_ACCEPT);
    addGlobalEventHandler<&CampTaskController::onCampTaskQuickFinishHandler>(Event::CAMP_TASK_QUICK_FINISH);
    addGlobalEventHandler<&CampTaskController::onCampTaskGiveUpHandler>(Event::CAMP_TASK_GIVE_UP);
    addGlobalEventHandler<&CampTaskController::onReqGetAward>(Event::CAMP_TASK_GET_AWARD);
    addGlobalEventHandler<&CampTaskController::onDupSceneEnter>(Event::DUP_SCENE_ENTER);
    addGlobalEventHandler<&CampTaskController::onDupSceneExit>(Event::DUP_SCENE_EXIT);
    addGlobalEventHandler<&CampTaskController::onReopenViewHandler>(Event::DUP_SCENE_EXIT_OPEN_VIEW);
    addGlobalEventHandler<&CampTaskController::requestExithandler>(Event::COMMON_EXIT);

    CampTaskManager& m = model(ctx());
    m.addEventListener<&CampTaskController::onCloseTaskView>(CampTaskE::CLOSE_TASK_VIEW, this);
    m.addEventListener<&CampTaskController::onTaskProgressUpdateHandler>(CampTaskE::TaskProgressUpdate, this);
    m.addEventListener<&CampTaskController::onOpenAssistDupHandler>(CampTaskE::AssistTaskChange, this);
    ModuleOpenManager& open = ctx().modules().get<ModuleOpenManager>();
    open.addEventListener<&CampTaskController::onModuleOpenAdd>(ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
    open.addEventListener<&CampTaskController::onModuleOpenListUpdate>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
    // Sits apart from the other subscriptions because a restart has to repeat it: it listens on
    // the `RoleVo` object itself and not on a manager.
    listenFightPoint();
}

void CampTaskController::registerMsgHandler() {
    addMsgListener<&CampTaskController::onTaskInfo>();
    addMsgListener<&CampTaskController::onUpdateAllTask>();
    addMsgListener<&CampTaskController::onUpdateOneTask>();
    addMsgListener<&CampTaskController::onUpdateValue>();
    addMsgListener<&CampTaskController::onGetAward>();
    addMsgListener<&CampTaskController::onDupTrace>();
    addMsgListener<&CampTaskController::onGoodsInfo>();
}

// A reconnection runs this too.
void CampTaskController::onGameRestartedHandler() {
    // Re-arms the request in `onEnterSceneSuccess`. Without it the model cleared below would stay
    // empty until some other packet filled it.
    mIsFirstEnterScene = true;
    CampTaskManager& m = model(ctx());
    m.setCardLimitTimeHasTip(false);
    m.clear();
    // An exit still pending from a run won before the restart must not fire in the new session.
    cancelExitCall();
    listenFightPoint();
}

void CampTaskController::listenFightPoint() {
    RoleVo& record = ctx().modules().get<RoleManager>().getRoleVo();
    record.addEventListener<&CampTaskController::onFightPointChange>(Event::CAMP_TASK_FIGHT_POINT_CHANGE, this);
}

void CampTaskController::onEnterSceneSuccess() {
    // Scene changes are frequent, and the data is kept current by update packets, so only the
    // first entry asks for the full information.
    if (!mIsFirstEnterScene) {
        return;
    }
    mIsFirstEnterScene = false;
    onReqCampTaskInfo();
}

void CampTaskController::onReqCampTaskInfo() { sendNetMsg(CampTaskP::CS_CAMP_TASK_INFO()); }

void CampTaskController::onOpenCampTaskViewHandler(const DynValue& showPrivilege) {
    UI& ui = ctx().game().ui();
    // An open page is reused, so asking twice does not open it twice, and the privilege window can
    // still be added over a page that is already showing.
    View* view = ui.getOpenedUI(kTaskView);
    if (view == nullptr) {
        view = ui.open(kTaskView);
    }
    // A true flag asks for the week-card window over the task page.
    auto* page = dynamic_cast<CampTaskView*>(view);
    // The value can be of any type, so `isBool` is tested before `boolValue` is read. An empty or
    // non-boolean value simply shows the page.
    if (page != nullptr && showPrivilege.isBool() && showPrivilege.boolValue()) {
        page->openTaskPrivilegeView();
    }
}

void CampTaskController::onCampTaskRefreshHandler() { sendNetMsg(CampTaskP::CS_CAMP_REFRESH_TASK()); }

void CampTaskController::onCampTaskLockHandler(const int64_t& taskId, const int& lock) {
    CampTaskP::CS_CAMP_TASK_LOCK out;
    out.set_task_id(taskId);
    out.set_is_lock(lock);
    sendNetMsg(out);
}

void CampTaskController::onCampTaskAcceptHandler(const int64_t& taskId) {
    CampTaskP::CS_CAMP_TASK_ACCEPT out;
    out.set_task_id(taskId);
    sendNetMsg(out);
}

void CampTaskController::onCampTaskQuickFinishHandler(const int64_t& taskId) {
    CampTaskP::CS_CAMP_TASK_QUICK_FINISH out;
    out.set_task_id(taskId);
    sendNetMsg(out);
}

void CampTaskController::onCampTaskGiveUpHandler(const int64_t& taskId) {
    CampTaskP::CS_CAMP_TASK_CANCEL out;
    out.set_task_id(taskId);
    sendNetMsg(out);
}

void CampTaskController::onReqGetAward(const int& awardId) {
    CampTaskP::CS_CAMP_GET_AWARD out;
    out.set_award_index(awardId);
    sendNetMsg(out);
}

void CampTaskController::onCampTaskExitHandler() { sendNetMsg(DupProtocol::CS_DUP_EXIT()); }

void CampTaskController::onTaskInfo(const CampTaskP::SC_CAMP_TASK_INFO& msg) {
    CampTaskManager::TaskInfoMsg info;
    info.free_refresh = msg.free_refresh();
    info.free_accept = msg.free_accept();
    info.free_finish = msg.free_finish();
    info.week_card_time = msg.week_card_time();
    info.task_exp = msg.task_exp();
    info.award_time = msg.award_time();
    info.card_refresh_num = msg.card_refresh_num();
    info.award_ids.assign(msg.award_ids().begin(), msg.award_ids().end());
    // The plain fields are copied into a struct, while the selected tasks are passed as the
    // packet's own list.
    model(ctx()).parseCampTaskInfo(info, msg.select_task());
    // Must follow the parsing: the first timer check reads the week card time that was just
    // stored.
    startCardTimer();
}

void CampTaskController::onUpdateAllTask(const CampTaskP::SC_CAMP_UPDATE_ALL_TASK& msg) {
    model(ctx()).updateTaskList(msg.task_list());
}

void CampTaskController::onUpdateOneTask(const CampTaskP::SC_CAMP_UPDATE_ONE_TASK& msg) {
    model(ctx()).updateSingleTaskList(msg.task());
}

void CampTaskController::onUpdateValue(const CampTaskP::SC_CAMP_TASK_UPDATE_VALUE& msg) {
    CampTaskManager& m = model(ctx());
    for (const auto& kv : msg.list()) {
        // The value is stored before the switch, because the checks below read it back from the
        // model.
        m.updateValue(kv.key(), kv.value());
        switch (kv.key()) {
        case CampConst::CampTaskValueKey::TaskExp: m.checkHasAwardCanGet(); break;
        // The timer may have stopped on an expired card, so a new end time has to start it again;
        // the running one is stopped first inside `startCardTimer`.
        case CampConst::CampTaskValueKey::WeekCardTime: startCardTimer(); break;
        // The accept price decides whether a task can be taken, so that check is repeated. Keys
        // without a case are stored and need no further step.
        case CampConst::CampTaskValueKey::AcceptPrice: m.checkCanAcceptTask(); break;
        default: break;
        }
    }
}

void CampTaskController::onGetAward(const CampTaskP::SC_CAMP_GET_AWARD& msg) {
    CampTaskManager& m = model(ctx());
    // The claimed index joins the list first, so that the check and the listeners of the event
    // already count this reward as taken.
    m.getAwardIds().push_back(msg.award_index());
    m.checkHasAwardCanGet();
    m.dispatchEvent(CampTaskE::GetAwardUpdate, int(msg.award_index()));
}

void CampTaskController::onDupTrace(const CampTaskP::SC_DUP_CAMP_TASK_TRACE& msg) {
    CampTaskManager::DupInfoTrace trace;
    trace.cur_progress = msg.cur_progress();
    trace.max_progress = msg.max_progress();
    for (const auto& mon : msg.mon_list()) {
        trace.mon_list.push_back({mon.tid(), mon.count(), mon.total()});
    }
    trace.end_time = msg.end_time();
    trace.owner_id = msg.owner_id();
    trace.owner_name = msg.owner_name();
    trace.item_tid = msg.item_tid();
    trace.item_num = msg.item_num();
    // The trace is moved away here, so the remaining time below is taken from the packet and not
    // from `trace`.
    model(ctx()).parseDupTraceMsg(std::move(trace));
    // A deadline already passed shows no negative time on the exit button.
    const int64_t left = msg.end_time() - ctx().gameManager().getClientTime();
    // `std::in_place` makes the optional hold a default `ExitParams`; a plain empty optional could
    // not be written through on the next line.
    std::optional<ExitParams> params{std::in_place};
    params->time = std::max<int64_t>(left, 0);
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, params);
}

void CampTaskController::onGoodsInfo(const CampTaskP::SC_CAMP_TASK_GOODS_INFO& msg) { model(ctx()).setGoodsInfo(msg.goods()); }

void CampTaskController::startCardTimer() {
    // Keeps at most one card timer alive, however many packets ask for a start.
    stopCardTimer();
    // The index has to be stored before the first update runs, because that update may stop the
    // timer and needs the index to do so.
    mCardTimerIndex = ctx().game().timer().addTimer(1.0, [](CampTaskController& c) { c.cardTimerUpdate(); }, this);
    // Checks at once, so the flag does not wait for the first tick.
    cardTimerUpdate();
}

void CampTaskController::stopCardTimer() {
    if (mCardTimerIndex) {
        ctx().game().timer().killTimer(*mCardTimerIndex);
        mCardTimerIndex.reset();
    }
}

void CampTaskController::cardTimerUpdate() {
    CampTaskManager& m = model(ctx());
    // Three cases follow. With 90000 seconds left the flag is cleared and the timer goes on; with
    // 50000 the flag is set, unless the tip was already shown; at 0 or less the timer stops.
    // Exactly 86400 still counts as the first case.
    const int64_t left = m.getWeekCardTime() - ctx().gameManager().getClientTime();
    CampManager& camp = ctx().modules().get<CampManager>();
    if (left <= 0) {
        stopCardTimer();
    } else if (left < kOneDay) {
        // Once the tip has been shown there is nothing left to watch for, so the timer ends until
        // a later packet or value change starts it.
        if (m.getCardLimitTimeHasTip()) {
            stopCardTimer();
        } else {
            camp.setFlagValue(CampConst::FlagKey::CardLimitTime, true);
        }
    } else {
        camp.setFlagValue(CampConst::FlagKey::CardLimitTime, false);
    }
}

void CampTaskController::cancelExitCall() {
    // Does nothing when no exit is pending, so callers need not check first.
    if (mDelayTimerId) {
        ctx().game().timer().stopDelayCallback(*mDelayTimerId);
        mDelayTimerId.reset();
    }
}

void CampTaskController::onDupSceneEnter(const std::optional<int>&) {
    if (inTaskDup(ctx())) {
        listenDup(true);
    }
}

void CampTaskController::onDupSceneExit(const std::optional<int>&) {
    // The dungeon type is read at the moment of the event, so the exit event has to arrive while
    // the type manager still reports the task dungeon.
    if (inTaskDup(ctx())) {
        listenDup(false);
    }
}

// Always detaches first and attaches afterwards if asked. Two calls with true therefore leave one
// set of listeners, bound to the current role, and a call with false when nothing is attached has
// no effect.
void CampTaskController::listenDup(bool on) {
    if (mDupListening) {
        mDupListening = false;
        removeGlobalEventHandler<&CampTaskController::onDupCdTime>(Event::DUP_CD_TIME);
        removeGlobalEventHandler<&CampTaskController::onDupFinish>(Event::DUP_FINISH);
        removeGlobalEventHandler<&CampTaskController::onDupFail>(Event::DUP_FAIL);
        // The role object can be gone before the listeners are dropped. The token tells whether it
        // still exists, and the raw pointer is used only if so.
        if (mRole != nullptr && !mRoleToken.expired()) {
            mRole->removeEventListener<&CampTaskController::onRelived>(LivethingVoEvent::RELIVED, this);
        }
        mRole = nullptr;
    }
    if (!on) {
        return;
    }
    mDupListening = true;
    addGlobalEventHandler<&CampTaskController::onDupCdTime>(Event::DUP_CD_TIME);
    addGlobalEventHandler<&CampTaskController::onDupFinish>(Event::DUP_FINISH);
    addGlobalEventHandler<&CampTaskController::onDupFail>(Event::DUP_FAIL);
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    mRole = &role;
    // Taken together with the pointer, so that both always refer to the same role object.
    mRoleToken = role.lifetimeToken();
    role.addEventListener<&CampTaskController::onRelived>(LivethingVoEvent::RELIVED, this);
}

void CampTaskController::onDupCdTime(const int64_t& seconds) {
    // The countdown window receives the seconds and a callback, and auto fight starts only when
    // that callback is run. `OwnerCallBack` is given this controller as the owner.
    dispatchGlobalEvent(Event::DUP_ODD_TIME_VIEW,
                        OddTimeRequest{seconds, OwnerCallBack(
                                                    [](CampTaskController& c) {
                                                        c.dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt,
                                                                              std::optional<bool>(true));
                                                    },
                                                    this)});
}

void CampTaskController::onDupFinish() {
    model(ctx()).setDupSuccessState(true);
    // A repeated finish event replaces the pending exit, so only one exit request is left to fire.
    cancelExitCall();
    dispatchGlobalEvent(Event::MAIN_PLAY_FINISH_TASK_EFFECT);
    mDelayTimerId = ctx().game().timer().delayCallback(
        kWinExitDelay,
        [](CampTaskController& c) {
            // The call has run, so its id is forgotten before the event goes out; otherwise a
            // listener that leads back to `cancelExitCall` would try to stop a finished call.
            c.mDelayTimerId.reset();
            c.dispatchGlobalEvent(Event::REQUEST_COMMON_EXIT);
        },
        this);
}

// Unlike a win, a loss schedules no exit; it only records the result and opens the window.
void CampTaskController::onDupFail() {
    model(ctx()).setDupSuccessState(false);
    ctx().game().ui().open(kDupCompleteView);
}

void CampTaskController::onRelived() {
    // Auto fight is started again after a revival, with the same arguments as after the opening
    // countdown.
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
}

void CampTaskController::requestExithandler() {
    // The exit event is shared by the whole client, so outside the task dungeon it is left to
    // other listeners.
    if (!inTaskDup(ctx())) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kExitAskText);
    data.sender = this;
    // Showing the question sends nothing; the exit is requested only when the player confirms it.
    data.yesCallback = [this] { dispatchGlobalEvent(Event::REQUEST_COMMON_EXIT); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void CampTaskController::onReopenViewHandler(const std::optional<int>& type) {
    // An empty type differs from any number, so it also returns here. The page comes back only
    // after a task dungeon and once the player stands in a normal scene.
    if (type != int(DupConst::DupType::CampTaskDup) || !ctx().modules().get<SceneTypeManager>().isInNormalScene()) {
        return;
    }
    const std::optional<int64_t> leader = ctx().modules().get<CampAssistManager>().getLeaderId();
    const int64_t ownId = ctx().modules().get<RoleManager>().getRoleBaseVo().getID();
    // With leader 7, player 7 gets the page again and player 9, who was helping, does not. Without
    // any leader the player ran alone and gets it too.
    if (!leader || *leader == ownId) {
        // The empty value asks for the page without the privilege window.
        onOpenCampTaskViewHandler(DynValue());
    }
}

void CampTaskController::onCloseTaskView() { ctx().game().ui().close(kTaskView); }

void CampTaskController::onTaskProgressUpdateHandler(const int64_t& curProgress, const int64_t& maxProgress) {
    UI& ui = ctx().game().ui();
    auto* view = dynamic_cast<CampTaskProgressView*>(ui.getOpenedUI(kProgressView));
    if (view == nullptr) {
        // A newly opened window goes through the same cast, and one that could not be opened
        // leaves the pointer null, so the progress is then skipped.
        view = dynamic_cast<CampTaskProgressView*>(ui.open(kProgressView));
    }
    if (view != nullptr) {
        view->show(curProgress, maxProgress);
    }
}

// Picks one of three answers when the assist task changes: a message inside the task dungeon, the
// team view with an assist request for a team already set to this mission, or the tip window for
// everyone else.
void CampTaskController::onOpenAssistDupHandler() {
    ModulesDefine& m = ctx().modules();
    if (m.get<SceneTypeManager>().isCampTaskDupScene()) {
        m.get<Message>().show(LanguageUtil::getLanguage(kInTaskDupText));
        return;
    }
    // The team is checked before its mission, since the mission matters only when the player has a
    // team.
    if (m.get<RoleManager>().getRoleBaseVo().getHasTeam() &&
        m.get<TeamManager>().getMission() == TeamConsts::MissionType::CampTask) {
        dispatchGlobalEvent(Event::OPEN_TEAM_VIEW);
        // The zero is written as `int64_t` because the event's arguments are typed, and a plain
        // `0` would be an `int`.
        dispatchGlobalEvent(Event::CAMP_ASSIST_REQUEST, CampConst::AssistPlayType::TaskDup, int64_t(0));
        return;
    }
    ctx().game().ui().open(kDiffDupTipView);
}

void CampTaskController::onModuleOpenAdd(const std::vector<int64_t>& ids) {
    for (int64_t id : ids) {
        // Newly opened functions arrive as a list of ids, and only the task function's own id
        // calls for a new check.
        if (id == ModuleOpenConst::FunctionId::ForcesTask) {
            model(ctx()).checkCanAcceptTask();
        }
    }
}

// The whole list was replaced and no ids are given, so the check runs without a filter.
void CampTaskController::onModuleOpenListUpdate() { model(ctx()).checkCanAcceptTask(); }

// The amount in the record is not read: the model works out again whether a task can be accepted.
void CampTaskController::onFightPointChange(const CurrencyChangeRecord&) { model(ctx()).checkCanAcceptTask(); }
