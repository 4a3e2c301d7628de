/*
 * Connects the faction windows, CampManager and the server: global events and the manager's local
 * events open windows or send requests, and replies are parsed into the manager or shown as a
 * window, a toast or an alert. Some windows take a round trip: choosing a faction and editing the
 * notice first ask the server, and the reply handler opens the window or shows a refusal. Apart
 * from that the only state kept here is mPlotId, the plot whose end is awaited after a
 * recommendation award; 0 means none.
 */
#include "game/camp/CampController.h"

#include <array>
#include <vector>

#include "CampProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/camp/CampEvents.h"
#include "game/camp/CampWarHooks.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/view/CampChangeView.h"
#include "game/camp/view/CampChooseView.h"
#include "game/camp/model/CampBossManager.h"
#include "game/common/CommonEvents.h"
#include "game/event/Event.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/oneVsMany/model/ThreeVsThreeManager.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/model/PlotManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/task/TaskConst.h"
#include "game/tip/Alert.h"

namespace {

namespace CampP = CampProtocol;

// Windows opened by name alone. The choose and change views are not listed, since they take typed
// arguments and bring their own names.
constexpr std::string_view kMainView = "CampMainView";
constexpr std::string_view kEditNoticeView = "CampEditNoticeView";
constexpr std::string_view kEventView = "CampEventView";
constexpr std::string_view kLevelUpView = "CampLevelUpView";
constexpr std::string_view kArmorPreSaleView = "CampArmorPreSaleView";
constexpr std::string_view kWarRuleView = "CampActivityWarRuleView";

// Ids of language texts for toasts and the change alert; the refusals of a choice have their ids
// beside the checks below.
constexpr int64_t kChooseSuccessText = 70164;
constexpr int64_t kNoticeSavedText = 70163;
constexpr int64_t kChangeAlertText = 17067;
constexpr int64_t kInOwnBaseText = 70079;
constexpr int64_t kNoticeRefusedText = 15997;
// The notice editor opens on this state only.
constexpr int kMayEditNotice = 1;

CampManager& camp(AppContext& ctx) { return ctx.modules().get<CampManager>(); }
const RoleBaseVo& role(AppContext& ctx) { return ctx.modules().get<RoleManager>().getRoleBaseVo(); }
void toast(AppContext& ctx, int64_t langId) { ctx.modules().get<Message>().show(LanguageUtil::getLanguage(langId)); }

// In their order; the first that refuses stops the choice.
const std::array<CampController::ChooseCheck, 7> kChooseChecks{{
    {[](AppContext& c) {
         // The hooks are looked up with find because they may be absent. A missing object or an
         // unset isWarRunning counts as no war and does not stop the choice.
         const CampWarHooks* war = c.modules().find<CampWarHooks>();
         return war && war->isWarRunning && war->isWarRunning();
     },
     17065},
    {[](AppContext& c) { return role(c).getHasTeam(); }, 17053},
    {[](AppContext& c) {
         // A single item of the player's still on sale is enough to refuse.
         return !c.modules().get<AuctionManager>().getMyDataListByType(AuctionConst::MsgMyDataType::Selling).empty();
     },
     17051},
    {[](AppContext& c) { return role(c).isInFightState(); }, 17054},
    {[](AppContext& c) { return c.modules().get<ThreeVsThreeManager>().isRegister(); }, 17052},
    {[](AppContext& c) { return c.modules().get<SceneManager>().getSceneType() != SceneConst::SceneType::Normal; },
     17064},
    {[](AppContext& c) {
         // Only a living boss refuses; the other boss states let the choice through.
         return c.modules().get<CampBossManager>().getBossState() == CampBossManager::BossState::LIVING;
     },
     17066},
}};

} // namespace

// Gives the text id of the first check that refuses, or nothing when the choice is free. With no
// war running, a role that is both in a team and fighting gets 17053 and not 17054, because the
// team is checked first. Reordering the table therefore changes what the player is told.
std::optional<int64_t> CampController::firstChooseRefusal(AppContext& ctx) {
    for (const ChooseCheck& check : kChooseChecks) {
        if (check.refuses(ctx)) {
            return check.langId;
        }
    }
    return std::nullopt;
}

// PLOT_PLAY_END is missing from this list on purpose of its short life: onRecommendAwardHandler
// adds it and stopPlotWait removes it.
void CampController::listNotification() {
    addGlobalEventHandler<&CampController::onOpenMainViewHandler>(Event::CAMP_OPEN_MAIN_VIEW);
    addGlobalEventHandler<&CampController::onOpenActivityViewHandler>(Event::CAMP_OPEN_ACTIVITY_VIEW);
    addGlobalEventHandler<&CampController::onOpenRedPocketViewHandler>(Event::CAMP_OPEN_REDPOCKET_VIEW);
    addGlobalEventHandler<&CampController::onOpenEditNoticeViewHandler>(Event::CAMP_OPEN_EDIT_NOTICE_VIEW);
    addGlobalEventHandler<&CampController::onOpenEventViewHandler>(Event::CAMP_OPEN_EVENT_VIEW);
    // Opening the choose window and asking for a recommendation share one handler: the window
    // needs the recommended faction, so it opens in onRecommendHandler when the reply is there.
    addGlobalEventHandler<&CampController::onReqRecommendHandler>(Event::CAMP_OPEN_CHOOSE_CAMP_VIEW);
    addGlobalEventHandler<&CampController::onOpenChangeCampViewHandler>(Event::CAMP_OPEN_CHANGE_CAMP_VIEW);
    addGlobalEventHandler<&CampController::onReqEnterSceneHandler>(Event::CAMP_REQ_ENTER_SCENE);
    addGlobalEventHandler<&CampController::onReqRecommendHandler>(Event::CAMP_REQ_RECOMMEND);
    addGlobalEventHandler<&CampController::onReqChooseHandler>(Event::CAMP_REQ_CHOOSE);
    addGlobalEventHandler<&CampController::onReqEditNoticeHandler>(Event::CAMP_REQ_EDIT_NOTICE);
    addGlobalEventHandler<&CampController::onReqMemberListHandler>(Event::CAMP_REQ_MEMBER_LIST);
    addGlobalEventHandler<&CampController::onReqEventInfoHandler>(Event::CAMP_REQ_EVENT_INFO);
    addGlobalEventHandler<&CampController::onReqMyExpRankHandler>(Event::CAMP_REQ_MY_EXP_RANK);
    addGlobalEventHandler<&CampController::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&CampController::onCommonExitHandler>(Event::COMMON_EXIT);
    addGlobalEventHandler<&CampController::onCampLevelUpHandler>(Event::CAMP_LEVEL_UP);
    listenToModels();
}

// The models outlive the controller, and a listener goes with its owner.
void CampController::listenToModels() {
    auto& m = ctx().modules().get<CampManager>();
    auto& unlock = ctx().modules().get<ModuleOpenManager>();
    using E = CampManager::LocalEvent;
    // The red point in the main menu depends on the faction flags and on which modules are open,
    // so a change of either recomputes it.
    m.addEventListener<&CampController::refreshMainMenuRedPoint>(E::FLAG_VALUE_CHANGE, this);
    m.addEventListener<&CampController::onArmorViewHandler>(E::CAMP_ARMOR_VIEW, this);
    m.addEventListener<&CampController::onWarRuleViewHandler>(E::OPEN_WAR_RULE_VIEW, this);
    m.addEventListener<&CampController::onLandPrivilegeReqHandler>(E::CS_LAND_PRIVILEGE, this);
    m.addEventListener<&CampController::onCanNoticeReqHandler>(E::CS_CAN_NOTICE, this);
    m.addEventListener<&CampController::onGetOldAwardReqHandler>(E::CS_CAMP_GET_OLD_AWARD, this);
    unlock.addEventListener<&CampController::refreshMainMenuRedPoint>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this);
}

// Each message type follows from the parameter of its handler, so a handler's signature decides
// what it receives.
void CampController::registerMsgHandler() {
    addMsgListener<&CampController::onRecommendHandler>();
    addMsgListener<&CampController::onChooseHandler>();
    addMsgListener<&CampController::onInfoHandler>();
    addMsgListener<&CampController::onInfoUpdateHandler>();
    addMsgListener<&CampController::onEditNoticeHandler>();
    addMsgListener<&CampController::onMemberListHandler>();
    addMsgListener<&CampController::onEventInfoHandler>();
    addMsgListener<&CampController::onMyExpRankHandler>();
    addMsgListener<&CampController::onChangeAlertHandler>();
    addMsgListener<&CampController::onRecommendAwardHandler>();
    addMsgListener<&CampController::onLandPrivilegeHandler>();
    addMsgListener<&CampController::onCanEditNoticeHandler>();
}

void CampController::onGameRestartedHandler() {
    camp(ctx()).clear();
    // A restart may bring another role, so the faction information goes too; onReconnectedHandler
    // leaves this step out.
    camp(ctx()).clearCampData();
    // Without this the end of a plot from before the restart would still be awaited, and the next
    // award would take the handler for already added.
    stopPlotWait();
}

// A reconnection keeps the faction information: the same role plays on.
void CampController::onReconnectedHandler() { camp(ctx()).clear(); }

void CampController::openMainView(int64_t tabType) {
    View* view = ctx().game().ui().open(kMainView);
    // When the window did not open or has no tabs, the cast gives null and the tab request is
    // dropped.
    if (auto* tabs = dynamic_cast<BaseFullScreenViewT*>(view)) {
        tabs->setTab(tabType);
    }
}

void CampController::onOpenMainViewHandler(const int64_t& tabType) { openMainView(tabType); }

void CampController::onOpenActivityViewHandler(const std::optional<int64_t>& activityTab) {
    // The window is opened before the event is sent; in the other order a view still to be created
    // could not hear it. Without a tab the event is left out and the window keeps its own default.
    openMainView(CampConst::TabType::CAMP_ACTIVITY.type);
    if (activityTab) {
        camp(ctx()).dispatchEvent(CampManager::LocalEvent::UPDATE_DEFAULT_ACTIVITY, *activityTab);
    }
}

void CampController::onOpenRedPocketViewHandler() { openMainView(CampConst::TabType::CAMP_RED_PACKET.type); }

// Only asks for permission; onCanEditNoticeHandler opens the editor or shows the refusal.
void CampController::onOpenEditNoticeViewHandler() { sendNetMsg(CampP::CS_CAMP_CAN_EDIT_NOTICE()); }

void CampController::onOpenEventViewHandler() { ctx().game().ui().open(kEventView); }

void CampController::onReqRecommendHandler() { sendNetMsg(CampP::CS_CAMP_RECOMMEND()); }

void CampController::onOpenChangeCampViewHandler(const int& campId) {
    ctx().game().ui().openWith(CampChangeView::kModuleName, nullptr, ViewArgs::typed(CampChangeView::Args{campId}));
}

void CampController::onReqEnterSceneHandler() {
    // Answered here with a toast, so no request goes out when the player is already there.
    if (ctx().modules().get<SceneTypeManager>().isInSelfCampScene()) {
        toast(ctx(), kInOwnBaseText);
        return;
    }
    sendNetMsg(CampP::CS_CAMP_ENTER_SCENE());
}

void CampController::onReqChooseHandler(const int& campId) {
    // An unknown faction id is treated as an error of the caller, not as something to tell the
    // player, and is caught before a message is built.
    GAME_ASSERT(CampConst::isCamp(campId), "no faction " + std::to_string(campId) + " to choose");
    CampP::CS_CAMP_CHOOSE out;
    out.set_camp(campId);
    sendNetMsg(out);
}

void CampController::onReqEditNoticeHandler(const std::string& notice) {
    CampP::CS_CAMP_EDIT_NOTICE out;
    out.set_notice(notice);
    sendNetMsg(out);
}

void CampController::onReqMemberListHandler(const int& sortStatus, const int& curPage) {
    CampP::CS_CAMP_MEMBER_LIST out;
    out.set_sort_status(sortStatus);
    out.set_cur_page(curPage);
    sendNetMsg(out);
}

void CampController::onReqEventInfoHandler(const int& eventType, const int& curPage) {
    CampP::CS_CAMP_EVENT_INFO out;
    out.set_event_type(eventType);
    out.set_cur_page(curPage);
    sendNetMsg(out);
}

void CampController::onReqMyExpRankHandler() { sendNetMsg(CampP::CS_CAMP_MY_EXP_RANK()); }

// The main window does not survive a scene change, whichever scene is entered.
void CampController::onEnterSceneSuccessHandler() { ctx().game().ui().close(kMainView); }

void CampController::onCommonExitHandler() {
    // COMMON_EXIT is not specific to factions, so the exit message is sent only from the faction
    // home.
    if (ctx().modules().get<SceneTypeManager>().isInCampHome()) {
        sendNetMsg(CampP::CS_CAMP_SCENE_EXIT());
    }
}

void CampController::onCampLevelUpHandler() { ctx().game().ui().open(kLevelUpView); }

void CampController::refreshMainMenuRedPoint() {
    CampManager& m = camp(ctx());
    // Until the faction information has arrived there is nothing to judge by, and the menu keeps
    // the red point it has.
    if (!m.getCampInfoVo()) {
        return;
    }
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::Forces,
                                                                    m.checkNeedShowRedPoint());
}

void CampController::onArmorViewHandler() { ctx().game().ui().open(kArmorPreSaleView); }

void CampController::onWarRuleViewHandler() { ctx().game().ui().open(kWarRuleView); }

void CampController::onLandPrivilegeReqHandler() { sendNetMsg(CampP::CS_CAMP_LAND_PRIVILEGE()); }

// Sends the same request as onOpenEditNoticeViewHandler, so its reply also opens the editor or
// shows the refusal.
void CampController::onCanNoticeReqHandler() { sendNetMsg(CampP::CS_CAMP_CAN_EDIT_NOTICE()); }

void CampController::onGetOldAwardReqHandler() { sendNetMsg(CampP::CS_CAMP_GET_EXP_AWARD()); }

void CampController::onRecommendHandler(const CampP::SC_CAMP_RECOMMEND& msg) {
    // The checks run on the reply, not on the request, so they judge the role as it is when the
    // window would open. One refusal shows its text and the window stays shut.
    if (std::optional<int64_t> refusal = firstChooseRefusal(ctx())) {
        toast(ctx(), *refusal);
        return;
    }
    ctx().game().ui().openWith(CampChooseView::kModuleName, nullptr, ViewArgs::typed(CampChooseView::Args{msg.camp()}));
}

void CampController::onChooseHandler(const CampP::SC_CAMP_CHOOSE&) {
    // The reply's content is not read: it only marks success. The faction's data reaches the
    // manager through onInfoHandler and onInfoUpdateHandler.
    dispatchGlobalEvent(Event::CAMP_CHANGE_SUCCESS);
    toast(ctx(), kChooseSuccessText);
}

void CampController::onInfoHandler(const CampP::SC_CAMP_INFO& msg) {
    camp(ctx()).parseCampInfo(msg.camp(), msg.level(), msg.cur_exp(), msg.notice(), msg.yesterday_exp(),
                              msg.member_num());
}

void CampController::onInfoUpdateHandler(const CampP::SC_CAMP_INFO_UPDATE& msg) {
    // The changes come in three lists by kind of value, and the manager takes them together in one
    // call.
    camp(ctx()).parseCampInfoUpdate(msg.attr_list(), msg.string_attr_list(), msg.int64_attr_list());
}

void CampController::onEditNoticeHandler(const CampP::SC_CAMP_EDIT_NOTICE&) { toast(ctx(), kNoticeSavedText); }

void CampController::onMemberListHandler(const CampP::SC_CAMP_MEMBER_LIST& msg) {
    camp(ctx()).parseCampMemberList(msg.cur_page(), msg.member_list());
}

void CampController::onEventInfoHandler(const CampP::SC_CAMP_EVENT_INFO& msg) {
    camp(ctx()).parseCampEventInfo(msg.event_total_num(), msg.cur_page(), msg.event_list());
}

// The rank reply is not shown anywhere.
void CampController::onMyExpRankHandler(const CampP::SC_CAMP_MY_EXP_RANK&) {}

void CampController::onChangeAlertHandler(const CampP::SC_CAMP_CHANGE_ALERT& msg) {
    CampManager& m = camp(ctx());
    AlertData data;
    data.type = 1;
    data.showCheckbox = false;
    data.hideClose = true;
    data.content =
        LanguageUtil::getLanguage(kChangeAlertText, m.getCampName(msg.old_camp()), m.getCampName(m.isJoinCamp().camp));
    ctx().modules().get<Alert>().show(std::move(data));
}

void CampController::onRecommendAwardHandler(const CampP::SC_CAMP_RECOMMEND_AWARD& msg) {
    // Stored before the plot is looked up, so the award type is kept even when there is no plot to
    // play.
    camp(ctx()).setRecommonGetAwardType(msg.type());
    const PlotActiveVo* plot = ctx().modules().get<PlotManager>().findTaskStartPlot(TaskConst::FirstTask);
    if (!plot) {
        return;
    }
    // Read before mPlotId is overwritten. With mPlotId 0 and a plot 12 the handler is added; a
    // second award during that plot finds 12, replaces the id and adds no second handler.
    const bool waiting = mPlotId != 0;
    mPlotId = plot->getTid();
    if (!waiting) {
        addGlobalEventHandler<&CampController::onPlotPlayEndHandler>(Event::PLOT_PLAY_END);
    }
    // Requested last, so the handler is in place and the id known even if the end is reported
    // during this dispatch.
    dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, mPlotId);
}

void CampController::onPlotPlayEndHandler(const PlotPlayEndRecord& record) {
    // Other plots end through the same event; theirs must not stop the wait.
    if (record.plotId == mPlotId) {
        stopPlotWait();
    }
}

void CampController::stopPlotWait() {
    // A value of 0 means no handler was added, so the removal below matches exactly one earlier
    // addition. This also lets a restart call it at any time, and it requires awaited plots to
    // have an id other than 0.
    if (mPlotId == 0) {
        return;
    }
    mPlotId = 0;
    removeGlobalEventHandler<&CampController::onPlotPlayEndHandler>(Event::PLOT_PLAY_END);
}

void CampController::onLandPrivilegeHandler(const CampP::SC_CAMP_LAND_PRIVILEGE& msg) {
    // Copied into a vector of its own, so the list handed to the manager does not refer to the
    // message.
    camp(ctx()).setLandPrivilegeList(std::vector<int64_t>(msg.privilege_list().begin(), msg.privilege_list().end()));
}

void CampController::onCanEditNoticeHandler(const CampP::SC_CAMP_CAN_EDIT_NOTICE& msg) {
    // Every other state, known or not, counts as a refusal and ends in the toast.
    if (msg.state() == kMayEditNotice) {
        ctx().game().ui().open(kEditNoticeView);
        return;
    }
    toast(ctx(), kNoticeRefusedText);
}
