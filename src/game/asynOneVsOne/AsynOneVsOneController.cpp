/*
 * Connects the arena's windows, its server packets and AsynOneVsOneManager. Global events become
 * request packets or open windows, and incoming packets are parsed into the manager, several of
 * them followed by a local event for the views. A fight runs from scene entry through countdown,
 * plot and camera to the start, the hit-point updates and the result. A few flags tie these steps
 * together: mIsEnter remembers an arena stay until the next other scene, mHasPlayerPlot limits the
 * plot to one request per stay, and mDelayOpenResultIndex holds the pending result window.
 */
#include "game/asynOneVsOne/AsynOneVsOneController.h"

#include <memory>
#include <utility>
#include <vector>

#include "AsynOneVsOneProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVeOneConst.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBuyNumView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneRankAwardView.h"
#include "game/base/view/BaseViewT102.h"
#include "game/common/CommonEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneTypeManager.h"

namespace {

namespace P = AsynOneVsOneProtocol;
using Manager = AsynOneVsOneManager;
constexpr double kArenaCameraHeight = -1000;

Manager& model(AppContext& ctx) { return ctx.modules().get<Manager>(); }

// A template, so that it takes the repeated field of either packet that carries opponents. Each
// entry is created in the list first and then parsed in place.
template <class Records>
std::vector<AsynOneVsOneOpponentVo> opponentsOf(const Records& records) {
    std::vector<AsynOneVsOneOpponentVo> list;
    for (const P::pt_lx_opponent& r : records) {
        list.emplace_back().parseMsgData(r);
    }
    return list;
}

// Copies a repeated number field into a vector of its own, widening the elements where needed, so
// the panel doesn't depend on the packet's lifetime.
template <class Records>
std::vector<int64_t> idsOf(const Records& records) {
    return std::vector<int64_t>(records.begin(), records.end());
}

// Appends a newly claimed row id; false when it was claimed already.
bool addClaim(std::vector<int64_t>& claimed, int64_t index) {
    for (int64_t held : claimed) {
        if (held == index) {
            return false;
        }
    }
    claimed.push_back(index);
    return true;
}

} // namespace

// PLOT_PLAY_END is left out on purpose of this list's scope: listenPlotEnd adds and removes it
// around a countdown.
void AsynOneVsOneController::listNotification() {
    using C = AsynOneVsOneController;
    addGlobalEventHandler<&C::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&C::openEnterView>(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW);
    addGlobalEventHandler<&C::onOpenReportView>(Event::OPEN_ASYN_ONEVSONE_REPORT_VIEW);
    addGlobalEventHandler<&C::onOpenRankView>(Event::OPNE_ASYN_ONEVSONE_RANK_VIEW);
    addGlobalEventHandler<&C::onFight>(Event::ASYN_ONEVSONE_FIGHT);
    addGlobalEventHandler<&C::onExit>(Event::ASYN_ONEVSONE_EXIT);
    addGlobalEventHandler<&C::onRefresh>(Event::ASYN_ONEVSONE_REFRESH);
    addGlobalEventHandler<&C::onSkip>(Event::ASYN_ONEVSONE_SKIP);
    addGlobalEventHandler<&C::onGetFirstRankAward>(Event::ASYN_ONEVSONE_GET_FIRST_RANK_AWARD);
    addGlobalEventHandler<&C::onGetAttendAward>(Event::ASYN_ONEVSONE_GET_ATTEND_WEEK_AWARD);
    addGlobalEventHandler<&C::onReqRankData>(Event::REQ_ASYN_ONEVSONE_RANK_DATA);
    addGlobalEventHandler<&C::onReqBuyItem>(Event::REQ_ASYN_ONEVSONE_BUY_ITEM);
    addGlobalEventHandler<&C::onChangeSkipState>(Event::REQ_ASYN_CHANGE_SKIP_STATE);
}

// No packet is named here; the handler's address is the sole argument, so its parameter type is
// what ties it to a packet.
void AsynOneVsOneController::registerMsgHandler() {
    using C = AsynOneVsOneController;
    addMsgListener<&C::onInfo>();
    addMsgListener<&C::onRefreshOpponent>();
    addMsgListener<&C::onTimeOn>();
    addMsgListener<&C::onStart>();
    addMsgListener<&C::onSyncInfo>();
    addMsgListener<&C::onSyncHp>();
    addMsgListener<&C::onResult>();
    addMsgListener<&C::onGetAttendAwardBack>();
    addMsgListener<&C::onGetRankAwardBack>();
    addMsgListener<&C::onReport>();
    addMsgListener<&C::onRank>();
    addMsgListener<&C::onLastRank>();
    addMsgListener<&C::onCampRank>();
    addMsgListener<&C::onBuyItem>();
    addMsgListener<&C::onIsSkip>();
    addMsgListener<&C::onBeChange>();
    addMsgListener<&C::onUpdateValue>();
}

// A reconnection runs this too. The stay flag is kept: the next other scene is the way back.
void AsynOneVsOneController::onGameRestartedHandler() {
    // A delayed result window must not outlive the result that is cleared below. Resetting the
    // plot flag lets the next countdown request the plot again.
    stopResultDelay();
    mHasPlayerPlot = false;
    model(ctx()).clear();
}

// Runs for each scene entered. The arena sets mIsEnter and closes the main window; another scene
// ends the stay, closes leftover result windows and, if the player came from the arena, brings the
// main window back.
void AsynOneVsOneController::onEnterSceneSuccess() {
    UI& ui = ctx().game().ui();
    if (ctx().modules().get<SceneTypeManager>().isInScene(SceneConst::SceneType::AsynOneVsOne)) {
        mIsEnter = true;
        if (ui.isOpened(kEnterView)) {
            ui.close(kEnterView);
        }
        return;
    }
    mHasPlayerPlot = false;
    Manager& m = model(ctx());
    m.setIsClickContinueFight(false);
    for (std::string_view name : {kResultView, kResultFailView}) {
        if (ui.isOpened(name)) {
            ui.close(name);
        }
    }
    // Scene changes that don't follow an arena stay end here, after the cleanup above.
    if (!mIsEnter) {
        return;
    }
    openEnterView();
    // The stored function id is taken and cleared at once, so it leads to a page a single time.
    // Without an id just the main window opens.
    const std::optional<int64_t> tab = m.getOpenFunID();
    m.setOpenFunID(std::nullopt);
    if (tab) {
        TablePtr params = DynTable::make();
        params->set("tabId", *tab);
        ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::BeStrong, params);
    }
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    // Cleared so that the next change between ordinary scenes doesn't open the arena window again.
    mIsEnter = false;
}

// The info request goes out just before the window opens, so the window can be up before the
// answer arrives in onInfo. If it is already open, neither step is repeated.
void AsynOneVsOneController::openEnterView() {
    UI& ui = ctx().game().ui();
    if (ui.isOpened(kEnterView)) {
        return;
    }
    sendNetMsg(P::CS_LX_1V1_INFO());
    ui.open(kEnterView);
}

void AsynOneVsOneController::onOpenReportView() {
    UI& ui = ctx().game().ui();
    if (ui.isOpened(kReportView)) {
        return;
    }
    sendNetMsg(P::CS_LX_1V1_REPORT());
    ui.open(kReportView);
}

// Also works on a window that is already open: the arguments are passed on opening, but the tab is
// switched to last season's ranking in both cases. The cast gives null for a null view, so a
// window that didn't open is skipped.
void AsynOneVsOneController::onOpenRankView() {
    UI& ui = ctx().game().ui();
    View* view = ui.getOpenedUI(kRankAwardView);
    if (view == nullptr) {
        view = ui.openWith(kRankAwardView, nullptr,
                           ViewArgs::typed(AsynOneVsOneRankAwardView::Args{.lastSeason = true}));
    }
    if (auto* tabbed = dynamic_cast<BaseViewT102*>(view)) {
        tabbed->setTab(AsynOneVeOneConst::AwardTabType::LocalLastRank.type, ViewArgs::of(true));
    }
}

// isBuy 1 makes the server buy the ticket as part of the challenge; 0 is a plain challenge.
void AsynOneVsOneController::sendChallenge(int64_t opponent, int isBuy) {
    P::CS_LX_1V1_CHALLENGE out;
    out.set_playerid(opponent);
    out.set_is_buy(isBuy);
    sendNetMsg(out);
}

void AsynOneVsOneController::onFight(const int64_t& opponent) { sendChallenge(opponent, 0); }
void AsynOneVsOneController::onExit() { sendNetMsg(P::CS_LX_1V1_LEAVE()); }
void AsynOneVsOneController::onRefresh() { sendNetMsg(P::CS_LX_1V1_REFRESH_OPPONENT()); }
void AsynOneVsOneController::onSkip() { sendNetMsg(P::CS_LX_1V1_SKIP_FIGHT()); }

void AsynOneVsOneController::onGetFirstRankAward(const int64_t& index) {
    P::CS_LX_1V1_GET_RANK_AWARD out;
    out.set_index(index);
    sendNetMsg(out);
}

void AsynOneVsOneController::onGetAttendAward(const int64_t& index) {
    P::CS_LX_1V1_GET_ATTEND_AWARD out;
    out.set_index(index);
    sendNetMsg(out);
}

// The current ranking carries its type in the packet, the other two have packets of their own. An
// unknown type sends nothing.
void AsynOneVsOneController::onReqRankData(const int& type) {
    namespace R = AsynOneVeOneConst::RankType;
    switch (type) {
        case R::LocalRank: {
            P::CS_LX_1V1_RANK out;
            out.set_type(R::LocalRank);
            sendNetMsg(out);
            break;
        }
        case R::LocalLastRank: sendNetMsg(P::CS_LX_1V1_LAST_RANK()); break;
        case R::CampRank: sendNetMsg(P::CS_LX_1V1_CAMP_RANK()); break;
        default: break;
    }
}

// The callback is set on an open window too, so a later purchase there is bound to the opponent of
// the latest request. The window is reached through the callback interface, which keeps this code
// independent of its concrete class.
void AsynOneVsOneController::onReqBuyItem(const std::optional<int64_t>& opponent) {
    UI& ui = ctx().game().ui();
    View* view = ui.getOpenedUI(kBuyNumView);
    if (view == nullptr) {
        view = ui.openWith(kBuyNumView, nullptr, ViewArgs::typed(AsynOneVsOneBuyNumView::Args{opponent}));
    }
    if (auto* taker = dynamic_cast<AsynOneVsOneBuyCallBackTaker*>(view)) {
        taker->setBuyCallBack(makeBuyCallBack(opponent));
    }
}

AsynOneVsOneBuyCallBack AsynOneVsOneController::makeBuyCallBack(std::optional<int64_t> opponent) {
    // The window may keep the callback longer than the controller lives. The captured token is
    // tested before this is used, and the opponent is captured by value.
    return [this, token = lifetimeToken(), opponent](int n) {
        if (!token.expired()) {
            buyTickets(opponent, n);
        }
    };
}

// For opponent 7, one ticket sends a single challenge with is_buy 1; three tickets send a purchase
// of 3 and then a challenge with is_buy 0. Three tickets without an opponent send just the
// purchase.
void AsynOneVsOneController::buyTickets(std::optional<int64_t> opponent, int n) {
    if (opponent && n <= 1) {
        sendChallenge(*opponent, 1);
        return;
    }
    P::CS_LX_1V1_BUY_ITEM buy;
    buy.set_num(n);
    sendNetMsg(buy);
    if (opponent) {
        // Not waiting for the purchase's answer: the server handles the two in order.
        sendChallenge(*opponent, 0);
    }
}

void AsynOneVsOneController::onChangeSkipState(const int& state) {
    P::CS_LX_1V1_IS_SKIP out;
    out.set_is_skip(state);
    sendNetMsg(out);
}

// The flag makes repeated calls harmless: a second countdown doesn't register the handler twice,
// and switching off twice removes it once.
void AsynOneVsOneController::listenPlotEnd(bool on) {
    if (on == mPlotListening) {
        return;
    }
    mPlotListening = on;
    if (on) {
        addGlobalEventHandler<&AsynOneVsOneController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    } else {
        removeGlobalEventHandler<&AsynOneVsOneController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    }
}

// One subscription serves one plot end, so the handler takes itself off first. The camera is
// changed for the arena's own plot alone.
void AsynOneVsOneController::onPlotPlayEnd(const PlotPlayEndRecord& record) {
    listenPlotEnd(false);
    if (record.plotId != AsynOneVeOneConst::PlotID) {
        return;
    }
    // The role's camera settings are saved before the arena's pitch and height replace them; in
    // the other order the arena values would be saved.
    ctx().modules().get<RoleProxy>().backupRoleCameraParams();
    CameraController& camera = ctx().modules().get<CameraController>();
    camera.setPitch(camera.getMinPitch());
    camera.updateCameraHeight(kArenaCameraHeight, true);
}

// The listener is in place before the plot is requested, so an end reported during the request is
// still caught. In a later countdown of the same stay the plot isn't requested again; its end
// handler is called directly, which sets the camera and removes the listener.
void AsynOneVsOneController::onTimeOn(const P::SC_LX_1V1_TIME_ON& msg) {
    dispatchGlobalEvent(Event::SHOW_START_COUNTDOWN, int64_t(msg.seconds()), std::nullopt);
    listenPlotEnd(true);
    if (!mHasPlayerPlot) {
        mHasPlayerPlot = true;
        dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, AsynOneVeOneConst::PlotID);
    } else {
        onPlotPlayEnd(PlotPlayEndRecord{AsynOneVeOneConst::PlotID});
    }
}

void AsynOneVsOneController::onStart(const P::SC_LX_1V1_START&) {
    dispatchGlobalEvent(Event::CLOSE_START_COUNTDOWN);
    ctx().game().ui().open(kStartBattle);
    ctx().modules().get<RoleManager>().unlock();
    Manager& m = model(ctx());
    // Set before the local event, so that a listener of START_FIGHT already finds the fight marked
    // as started.
    m.setFightStart(true);
    m.dispatchEvent(Manager::LocalEvent::START_FIGHT);
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::nullopt);
}

// Builds a complete new member list from the packet and hands it over in one step, so the manager
// never holds a half-filled one.
void AsynOneVsOneController::onSyncInfo(const P::SC_LX_1V1_SYNC_INFO& msg) {
    Manager::SceneMemberList list;
    for (const P::pt_lx_member& r : msg.playerlist()) {
        AsynOneVsOneSceneMemberInfoVo& vo = list.emplace_back();
        vo.parseMsgVo(r.player());
        vo.setHp(r.hp());
        vo.setMaxHp(r.hp_max());
        vo.setPetTid(r.pet_tid());
        vo.setPetHp(r.pet_hp());
        vo.setPetMaxHp(r.pet_hp_max());
        // The level comes with the first hit-point record.
        vo.setPetLv(0);
    }
    Manager& m = model(ctx());
    m.setEndTime(msg.end_time());
    m.setSceneMemberList(std::move(list));
}

// Records are matched to members by player id. A record for an unknown id is ignored, and a member
// without a record keeps its values. The event follows once, after the whole packet is applied.
void AsynOneVsOneController::onSyncHp(const P::SC_LX_1V1_SYNC_HP& msg) {
    Manager& m = model(ctx());
    for (AsynOneVsOneSceneMemberInfoVo& vo : m.getSceneMemberList()) {
        for (const P::pt_lx_hp& r : msg.hplist()) {
            if (vo.getPlayerID() == r.player_id()) {
                vo.setFightValues(r);
            }
        }
    }
    m.dispatchEvent(Manager::LocalEvent::MEMBER_HP_UPDATE);
}

// The result is stored first, because openResultView reads it from the manager and not from the
// packet. Cancelling the earlier delay keeps two results from opening two windows. A fight played
// out waits kResultDelay, while a skipped one shows its result at once.
void AsynOneVsOneController::onResult(const P::SC_LX_1V1_RESULT& msg) {
    Manager& m = model(ctx());
    m.setFightStart(false);
    m.setResultVo(AsynOneVsOneResultVo::fromMsg(msg));
    stopResultDelay();
    if (msg.is_skip() == 0) {
        dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
        mDelayOpenResultIndex = ctx().game().timer().delayCallback(
            kResultDelay,
            [](AsynOneVsOneController& c) {
                // The delay has run, so its id is dropped before the window opens;
                // hasPendingResult is then false and stopResultDelay won't try to stop a finished
                // callback.
                c.mDelayOpenResultIndex = 0;
                c.openResultView();
            },
            this);
    } else {
        openResultView();
    }
}

// Index 0 means that no result is waiting, which is also what hasPendingResult tests.
void AsynOneVsOneController::stopResultDelay() {
    ctx().game().timer().stopDelayCallback(mDelayOpenResultIndex);
    mDelayOpenResultIndex = 0;
}

// The window reads the stored result; with none (cleared since) nothing opens.
void AsynOneVsOneController::openResultView() {
    const std::optional<AsynOneVsOneResultVo>& result = model(ctx()).getResultVo();
    if (!result) {
        return;
    }
    UI& ui = ctx().game().ui();
    const std::string_view name = result->isWin ? kResultView : kResultFailView;
    if (!ui.isOpened(name)) {
        ui.open(name);
    }
}

// Updates the existing panel object where there is one, so holders of the shared pointer see the
// new values; the first packet creates it. The panel is handed to setPanelVo last, when its fields
// and the manager's own counts are complete.
void AsynOneVsOneController::onInfo(const P::SC_LX_1V1_INFO& msg) {
    Manager& m = model(ctx());
    std::shared_ptr<AsynOneVsOnePanelVo> panel = m.getPanelVo();
    if (!panel) {
        panel = std::make_shared<AsynOneVsOnePanelVo>();
    }
    panel->setRank(msg.rank());
    panel->setScore(msg.score());
    panel->setMaxRank(msg.max_rank());
    panel->setRemainAttendNum(msg.remain_attend_num());
    // The packet's free_attend_num is what the panel keeps as the total for the remaining
    // attempts.
    panel->setRemainAttendTotalNum(msg.free_attend_num());
    panel->setItemPrices(idsOf(msg.item_price()));
    panel->setFirstAwards(idsOf(msg.first_awards()));
    panel->setWeekAttendAwards(idsOf(msg.week_attend_awards()));
    panel->setDayTime(msg.day_time());
    panel->setWeekTime(msg.week_time());
    panel->setSkipNumLimit(msg.skip_num_limit());
    // The attendance check of setPanelVo reads today's count.
    m.setWeekAttendNum(msg.attend_num());
    m.setSkipNumLimit2(msg.skip_num_limit2());
    m.setDayAttendNum(msg.today_attend_num());
    panel->setIsSkip(msg.is_skip() == 1);
    panel->setHasBuyNum(msg.buy_num());
    panel->setBattleTime(msg.battle_time());
    panel->setOpponentList(opponentsOf(msg.opponent_list()));
    std::vector<AsynOneVsOneRankPlayerVo> leaders;
    for (const P::pt_lx_rank& r : msg.rank_list()) {
        leaders.emplace_back().parseMsgData(r);
    }
    panel->setRankList(std::move(leaders));
    m.setPanelVo(std::move(panel));
}

// Replaces just the opponents. Before the first info packet there is no panel, so the answer is
// dropped without an event; the info packet brings its own list.
void AsynOneVsOneController::onRefreshOpponent(const P::SC_LX_1V1_REFRESH_OPPONENT& msg) {
    Manager& m = model(ctx());
    if (const auto& panel = m.getPanelVo()) {
        panel->setOpponentList(opponentsOf(msg.opponent_list()));
        m.dispatchEvent(Manager::LocalEvent::OPPONENT_LIST_UPDATE);
    }
}

// addClaim changes the panel's list in place. With 1 and 2 claimed, index 3 is appended, the
// reward check runs and the event goes out; a repeated 2 changes nothing and stays silent.
void AsynOneVsOneController::onGetAttendAwardBack(const P::SC_LX_1V1_GET_ATTEND_AWARD& msg) {
    Manager& m = model(ctx());
    const auto& panel = m.getPanelVo();
    if (panel && addClaim(panel->getWeekAttendAwards(), msg.index())) {
        m.checkAttendReward();
        m.dispatchEvent(Manager::LocalEvent::ATTEND_AWARD_UPDATE, int64_t(msg.index()));
    }
}

// The same steps as for the attendance awards, on the list of first-rank awards with its own check
// and event.
void AsynOneVsOneController::onGetRankAwardBack(const P::SC_LX_1V1_GET_RANK_AWARD& msg) {
    Manager& m = model(ctx());
    const auto& panel = m.getPanelVo();
    if (panel && addClaim(panel->getFirstAwards(), msg.index())) {
        m.checkFirstRankReward();
        m.dispatchEvent(Manager::LocalEvent::RANK_AWARD_UPDATE, int64_t(msg.index()));
    }
}

void AsynOneVsOneController::onReport(const P::SC_LX_1V1_REPORT& msg) {
    std::vector<AsynOneVsOneReportVo> list;
    for (const P::pt_lx_report& r : msg.reportlist()) {
        list.push_back(AsynOneVsOneReportVo::fromMsg(r));
    }
    model(ctx()).setReportList(std::move(list));
}

// This ranking and last season's go into the same setRankVo, so the type stored with the entries
// tells them apart. Here it comes from the packet.
void AsynOneVsOneController::onRank(const P::SC_LX_1V1_RANK& msg) {
    AsynOneVsOneRankVo rank;
    const std::vector<P::pt_lx_rank> entries(msg.rank_list().begin(), msg.rank_list().end());
    rank.parseMsgData(msg.rank_type(), entries, msg.my_rank());
    model(ctx()).setRankVo(std::move(rank));
}

void AsynOneVsOneController::onLastRank(const P::SC_LX_1V1_LAST_RANK& msg) {
    AsynOneVsOneRankVo rank;
    const std::vector<P::pt_lx_rank> entries(msg.rank_list().begin(), msg.rank_list().end());
    // This packet's type isn't read from the message but fixed here, so the result is recognised
    // as last season's.
    rank.parseMsgData(AsynOneVeOneConst::RankType::LocalLastRank, entries, msg.my_rank());
    model(ctx()).setRankVo(std::move(rank));
}

void AsynOneVsOneController::onCampRank(const P::SC_LX_1V1_CAMP_RANK& msg) {
    Manager::CampRankList list;
    for (const P::pt_lx_camp_rank& r : msg.rank_list()) {
        // The braces fill the entry by position, so the order of id, score and rank has to match
        // the fields of the list's element type.
        list.push_back({r.camp_id(), r.score(), r.rank()});
    }
    model(ctx()).setCampRankList(std::move(list));
}

// The silent updates: no event, so nothing is re-evaluated until the next one.
void AsynOneVsOneController::onBuyItem(const P::SC_LX_1V1_BUY_ITEM& msg) {
    if (const auto& panel = model(ctx()).getPanelVo()) {
        panel->setHasBuyNum(msg.buy_num());
    }
}

void AsynOneVsOneController::onIsSkip(const P::SC_LX_1V1_IS_SKIP& msg) {
    if (const auto& panel = model(ctx()).getPanelVo()) {
        panel->setIsSkip(msg.is_skip() == 1);
    }
}

// A partial update: the packet names the values that changed, and the rest of the panel stays as
// it is. A list holding just the rank key with 12 sets the rank to 12 and leaves the attempts and
// the best rank alone. Unknown keys are skipped.
void AsynOneVsOneController::onUpdateValue(const P::SC_LX_1V1_UPDATE_VALUE& msg) {
    const auto& panel = model(ctx()).getPanelVo();
    if (!panel) {
        return;
    }
    namespace K = AsynOneVeOneConst::ValueKey;
    for (const pt::pt_kv& kv : msg.list()) {
        switch (kv.key()) {
            case K::remainNum: panel->setRemainAttendNum(kv.value()); break;
            case K::rank: panel->setRank(kv.value()); break;
            case K::maxRank: panel->setMaxRank(kv.value()); break;
            default: break;
        }
    }
}

// The packet's content isn't used; its arrival alone raises the report flag.
void AsynOneVsOneController::onBeChange(const P::SC_LX_1V1_BE_CHANGE&) {
    model(ctx()).setFlagValue(Manager::FlagKey::Report, true);
}
