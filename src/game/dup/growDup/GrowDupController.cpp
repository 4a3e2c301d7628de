/*
 * Connects the grow dungeon's server packets, global events and windows, keeping the data itself
 * in GrowDupManager. View requests arrive as global events and leave as packets; answers are
 * converted into plain records, stored in the model and then announced or shown in a window.
 * onEnterWorldHandler tracks through mInDup whether the player is inside, and leave undoes the
 * state of the run. Windows held through hold are not opened twice and give up their slot when
 * they close. Several of them open after a delay, so their callbacks test the scene again before
 * opening.
 */
#include "game/dup/growDup/GrowDupController.h"

#include "DupProtocol.pb.h"
#include "GrowDupProtocol.pb.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/common/CommonEvents.h"
#include "game/common/HudEvents.h"
#include "game/dup/DupEvents.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupAlertView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/dup/growDup/view/GrowDupTempBagView.h"
#include "game/dup/model/TowerConst.h"
#include "game/duplicate/DupEvents.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupMainManager.h"
#include "game/event/Event.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/tip/Alert.h"

namespace {

namespace GrowDupP = GrowDupProtocol;

GrowDupManager& grow(AppContext& ctx) { return ctx.modules().get<GrowDupManager>(); }

// Copies a packet's tier into the model's own record type, including the star list of each floor,
// so that nothing stored refers to the message. The full panel and the single update both use it.
GrowDup::TierRecord tierOf(const GrowDupP::pt_trans_record& r) {
    GrowDup::TierRecord out;
    out.trans = int(r.trans());
    out.buy_times = r.buy_times();
    out.buyed_times = r.buyed_times();
    out.today_times = r.today_times();
    out.today_item_times = r.today_item_times();
    out.item_times = r.item_times();
    for (const GrowDupP::pt_trans_layer& l : r.floor()) {
        GrowDup::LayerEntry e;
        e.floor = l.floor();
        e.star_list.assign(l.star_list().begin(), l.star_list().end());
        e.is_can_sweep = int(l.is_can_sweep());
        out.floor.push_back(std::move(e));
    }
    return out;
}

} // namespace

GrowDupController::~GrowDupController() = default;

// DUP_CD_TIME is missing here on purpose of its shorter life: it is heard only from entering a
// grow dungeon other than Titan until stopHearingCountdown.
void GrowDupController::listNotification() {
    addGlobalEventHandler<&GrowDupController::onEnterWorldHandler>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&GrowDupController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&GrowDupController::onMainUiFinish>(Event::MAIN_UI_FINISH);
    addGlobalEventHandler<&GrowDupController::onStartGrowDupPlot>(Event::START_GROW_DUP_PLOT);
    addGlobalEventHandler<&GrowDupController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    addGlobalEventHandler<&GrowDupController::onStartTitan>(Event::START_TITAN_GROW_DUP);
    addGlobalEventHandler<&GrowDupController::onEnterGrowDup>(Event::ENTER_GROW_DUP);
    addGlobalEventHandler<&GrowDupController::onOpenAlertView>(Event::OPEN_GROW_ALERT_VIEW);
    addGlobalEventHandler<&GrowDupController::onBuy>(Event::GROW_DUP_TRANS_BUY);
    addGlobalEventHandler<&GrowDupController::onOpenBag>(Event::OPEN_GROW_DUP_BAG);
    addGlobalEventHandler<&GrowDupController::onCommonExit>(Event::COMMON_EXIT);
    addGlobalEventHandler<&GrowDupController::onSelectedRune>(Event::SELECTED_RUNE_UPDATE);
    addGlobalEventHandler<&GrowDupController::onOpenRuneBag>(Event::OPEN_RUNE_BAG_VIEW);
    addGlobalEventHandler<&GrowDupController::onAskRuneBag>(Event::SEND_GROW_DUP_RUNE_BAGE_INFO);
    addGlobalEventHandler<&GrowDupController::onOpenRuneView>(Event::OPEN_RNUE_VIEW);
    addGlobalEventHandler<&GrowDupController::onReturnEgg>(Event::GROW_DUP_TRANS_RETUEN);
    addGlobalEventHandler<&GrowDupController::onStartCooling>(Event::START_GUARDIAN_COOLING_TIME);
    auto& m = ctx().modules();
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&GrowDupController::onRecomputeRedPoint>(
        LivethingVoEvent::LEVEL_CHANGE, this);
    m.get<ModuleOpenManager>().addEventListener<&GrowDupController::onModuleOpenAdd>(
        ModuleOpenManager::LocalEvent::MODULE_OPEN_ADD, this);
}

void GrowDupController::registerMsgHandler() {
    addMsgListener<&GrowDupController::onPanel>();
    addMsgListener<&GrowDupController::onTimesUpdate>();
    addMsgListener<&GrowDupController::onTrace>();
    addMsgListener<&GrowDupController::onReport>();
    addMsgListener<&GrowDupController::onSkillList>();
    addMsgListener<&GrowDupController::onSkillOwn>();
    addMsgListener<&GrowDupController::onEggHpSync>();
}

// Returns the controller and the model to the state before the first scene. Clearing
// mPanelRequested lets the next scene ask the server for the panel again.
void GrowDupController::onGameRestartedHandler() {
    mSettleTimer.reset();
    mInDup.reset();
    mPanelRequested = false;
    mPlotPlayed = false;
    mPlotReady = false;
    stopHearingCountdown();
    grow(ctx()).reset();
    mPassExplainTimer.reset();
    mRuneChoiceTimer.reset();
}

void GrowDupController::sendDupTransPanlInfo() { sendNetMsg(GrowDupP::CS_DUP_TRANS_PANEL()); }

bool GrowDupController::isGrowDupScene() const { return ctx().modules().get<SceneTypeManager>().isGrowDupScene(); }

bool GrowDupController::isTitanScene() const {
    auto& m = ctx().modules();
    const std::optional<int> sub = m.get<DupMainManager>().getDupSubTypeBySceneId(m.get<SceneManager>().curSceneTid());
    // A scene without a sub type gives an empty optional, which compares unequal, so the answer is
    // then false.
    return sub == int(DupConst::GrowDupSubType::Titan);
}

// The flag keeps adding and removing in pairs, so this may be called at any time, also when the
// handler was never added.
void GrowDupController::stopHearingCountdown() {
    if (mHearingCountdown) {
        removeGlobalEventHandler<&GrowDupController::onDupCdTime>(Event::DUP_CD_TIME);
        mHearingCountdown = false;
    }
}

// Remembers an opened window together with its lifetime token and listens for its closing. A null
// view leaves the slot empty, so a later request may try to open the window again.
void GrowDupController::hold(Held& held, View* view) {
    held.view = view;
    held.token = view ? view->lifetimeToken() : LifetimeToken();
    if (view) {
        view->addEventListener<&GrowDupController::onHeldClose>(Event::UI_CLOSE, this);
    }
}

void GrowDupController::onHeldClose(const ViewTargetRecord& record) {
    View* v = record.target;
    if (!v) {
        return;
    }
    v->removeEventListener<&GrowDupController::onHeldClose>(Event::UI_CLOSE, this);
    // Must be read before the loop, which empties the very slot this compares with.
    const bool wasRuneChoice = mRuneChoice.get() == v;
    for (Held* h : {&mSettle, &mAlert, &mBag, &mPassExplain, &mRuneChoice}) {
        if (h->get() == v) {
            *h = Held{};
        }
    }
    if (wasRuneChoice) {
        // The callback in onSkillList stopped the automatic fight when it opened the rune choice;
        // closing that window starts it again.
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, true);
    }
}

// Entering and leaving.

void GrowDupController::onEnterSceneHandler() {
    // The panel is asked for on the first scene only. Later changes come through onTimesUpdate,
    // and a restart clears the flag.
    if (!mPanelRequested) {
        mPanelRequested = true;
        sendDupTransPanlInfo();
    }
}

// Runs after each world change. Inside a grow dungeon it records the scene type and prepares the
// run; anywhere else a filled mInDup means that the player has just come out, and leave cleans up.
void GrowDupController::onEnterWorldHandler() {
    auto& m = ctx().modules();
    const SceneConst::SceneType type = m.get<SceneManager>().getSceneType();
    if (SceneTypeManager::isDuplicateType(type) && isGrowDupScene()) {
        mInDup = type;
        dispatchGlobalEvent(Event::CLOSE_TOWER_VIEW);
        if (!isTitanScene()) {
            // Empties the egg's value from an earlier run before the syncs of this one arrive.
            grow(ctx()).setEggHp(std::nullopt);
            if (!mHearingCountdown) {
                addGlobalEventHandler<&GrowDupController::onDupCdTime>(Event::DUP_CD_TIME);
                mHearingCountdown = true;
            }
        }
    } else if (mInDup) {
        leave();
    }
}

// Ends the run: clears its marks, stops the automatic fight, closes the dungeon's windows and,
// where allowed, arranges for the hub to come back.
void GrowDupController::leave() {
    mInDup.reset();
    mPlotReady = false;
    stopHearingCountdown();
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    // Drops the pending openings, so that neither the explanation nor the rune choice appears
    // after the player has left.
    mPassExplainTimer.reset();
    mRuneChoiceTimer.reset();
    UI& ui = ctx().game().ui();
    for (std::string_view name : TowerConst::GrowProcessViewList) {
        if (ui.isOpened(name)) {
            ui.close(name);
        }
    }
    auto& m = ctx().modules();
    const int64_t guide = m.get<GuideManager>().getCurrentGuideTid();
    // While one of the two grow dungeon guides is running, the hub is not reopened.
    const bool growGuide =
        guide != 0 && (guide == GuideConst::GuideType::GrowDup || guide == GuideConst::GuideType::GrowDup2);
    // The hub has to wait for the main interface, so only a one-time handler is added here. The
    // flag prevents a second registration if the player leaves again before that event has come.
    if (!growGuide && m.get<SceneTypeManager>().isInNormalScene() && !mHearingReopen) {
        addGlobalEventHandler<&GrowDupController::onReopenHub>(Event::MAIN_UI_FINISH);
        mHearingReopen = true;
    }
}

void GrowDupController::onReopenHub(const std::optional<bool>&, const bool&) {
    // Removes itself first, because MAIN_UI_FINISH comes again later and must not reopen the hub
    // each time.
    removeGlobalEventHandler<&GrowDupController::onReopenHub>(Event::MAIN_UI_FINISH);
    mHearingReopen = false;
    TabRequest request;
    request.tabType = TowerConst::TabType::GrowDup.type;
    request.autoOpen = true;
    dispatchGlobalEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(request));
}

// Start countdown and the Titan opening.

void GrowDupController::onDupCdTime(int64_t seconds) {
    OwnerCallBack finish(
        [](GrowDupController& c) {
            c.ctx().game().ui().open(kStartBattleView);
            c.dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, true);
        },
        this);
    dispatchGlobalEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{seconds, std::move(finish)});
}

// Handles plots in the Titan scene only. The opening plot has to wait for the main interface, so
// it is stored and played here or in onMainUiFinish, whichever comes second. Any other plot id
// leads straight to the explanation.
void GrowDupController::onStartGrowDupPlot(int64_t plotId) {
    if (!isTitanScene()) {
        return;
    }
    mPlotPlayed = true;
    if (plotId == DupConst::GrowDupPlotId) {
        mPendingPlot = plotId;
        if (mPlotReady) {
            playPendingPlot();
        }
    } else {
        openPassExplain();
    }
}

void GrowDupController::onMainUiFinish(const std::optional<bool>&, const bool&) {
    if (!mInDup) {
        return;
    }
    // Remembers that the interface is there, for a plot request that arrives later. leave clears
    // the mark for the next run.
    mPlotReady = true;
    playPendingPlot();
}

void GrowDupController::playPendingPlot() {
    if (!mPendingPlot) {
        return;
    }
    mPlotPlayed = true;
    const int64_t id = *mPendingPlot;
    // Emptied before the event goes out, so that a handler which leads back here cannot play the
    // same plot twice.
    mPendingPlot.reset();
    dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, id);
}

void GrowDupController::onPlotPlayEnd(const PlotPlayEndRecord& end) {
    // The plot's end counts only if this controller saw it start; the mark stays set until the
    // explanation is about to open.
    if (end.plotId == DupConst::GrowDupPlotId && mPlotPlayed) {
        openPassExplain();
    }
}

// Opens the explanation after kPassExplainDelay. A second call replaces the waiting timer, so the
// delay starts again.
void GrowDupController::openPassExplain() {
    mPassExplainTimer =
        TimerHandle(ctx().game().timer(), ctx().game().timer().delayCallback(
                                              kPassExplainDelay,
                                              [](GrowDupController& c) {
                                                  c.mPassExplainTimer = TimerHandle();
                                                  // Tested when the delay has run out, since by then
                                                  // the window may already be open or the player may
                                                  // have left the dungeon.
                                                  if (c.mPassExplain.get() || !c.isGrowDupScene()) {
                                                      return;
                                                  }
                                                  c.mPlotPlayed = false;
                                                  c.dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
                                                  c.hold(c.mPassExplain, c.ctx().game().ui().open(kPassExplainView));
                                              },
                                              this));
}

void GrowDupController::onStartTitan() { sendNetMsg(GrowDupP::CS_DUP_TRANS_CLICK_START()); }

// Requests of the views.

void GrowDupController::onEnterGrowDup(int64_t dupId) {
    DupProtocol::CS_DUP_APPLY out;
    out.set_dup_id(dupId);
    sendNetMsg(out);
}

void GrowDupController::onOpenAlertView(int64_t dupId, bool canBuy) {
    // An alert that is still open keeps its data, and the new request is dropped.
    if (mAlert.get()) {
        return;
    }
    View* view = ctx().game().ui().open(kAlertView);
    hold(mAlert, view);
    // The cast gives null both when nothing was opened and when the view is of another class, so
    // setData runs only on a real alert view.
    if (auto* alert = dynamic_cast<GrowDupAlertView*>(view)) {
        alert->setData(dupId, canBuy);
    }
}

void GrowDupController::onBuy(int64_t dupId, int64_t num) {
    GrowDupP::CS_DUP_TRANS_BUY out;
    out.set_dup_id(dupId);
    out.set_num(num);
    sendNetMsg(out);
}

// Works like the alert: one bag window at a time, filled right after opening. The id may be empty
// and is passed on as it is.
void GrowDupController::onOpenBag(const std::optional<int64_t>& dupId) {
    if (mBag.get()) {
        return;
    }
    View* view = ctx().game().ui().open(kTempBagView);
    hold(mBag, view);
    if (auto* bag = dynamic_cast<GrowDupTempBagView*>(view)) {
        bag->setData(dupId);
    }
}

void GrowDupController::onCommonExit() {
    // COMMON_EXIT is shared with other places, so it is answered only inside the grow dungeon. The
    // exit packet is sent from the yes callback, not when the question is shown.
    if (!isGrowDupScene()) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(9171);
    data.sender = this;
    data.yesCallback = [this] { sendNetMsg(DupProtocol::CS_DUP_EXIT()); };
    ctx().modules().get<Alert>().show(std::move(data));
}

void GrowDupController::onSelectedRune(int64_t runeId) {
    GrowDupP::CS_DUP_TRANS_SKILL_CHOOSE out;
    out.set_rune_id(runeId);
    sendNetMsg(out);
}

void GrowDupController::onOpenRuneBag() { ctx().game().ui().open(kRuneBagView); }

void GrowDupController::onAskRuneBag() { sendNetMsg(GrowDupP::CS_DUP_TRANS_SKILL_OWN()); }

void GrowDupController::onOpenRuneView(const std::optional<int64_t>& runeId) {
    // Without a rune id there is nothing to show, so the request is ignored.
    if (runeId) {
        ctx().game().ui().open(kRuneView, nullptr, *runeId);
    }
}

void GrowDupController::onReturnEgg() { sendNetMsg(GrowDupP::CS_DUP_TRANS_RETURN_EGG()); }

// Counts the guardian's cooling time down once a second, storing each value in the model and
// announcing it. Starting at 3, it announces 3 at once and then 2, 1 and 0.
void GrowDupController::onStartCooling(bool) {
    // A running countdown is not restarted; the request is dropped until the handle is empty
    // again.
    if (mCoolingTimer) {
        return;
    }
    mCoolingSeconds = kGuardianSeconds;
    grow(ctx()).setGuardianCoolingTime(mCoolingSeconds);
    dispatchGlobalEvent(Event::UPDATE_GUARDIAN_COOLING_TIME, mCoolingSeconds);
    Timer& timer = ctx().game().timer();
    mCoolingTimer =
        TimerHandle(timer, timer.addTimer(
                               1.0,
                               [](GrowDupController& c) {
                                   --c.mCoolingSeconds;
                                   // The model is updated before the event, so listeners that read
                                   // it see the same number as the event carries.
                                   grow(c.ctx()).setGuardianCoolingTime(c.mCoolingSeconds);
                                   if (c.mCoolingSeconds <= 0) {
                                       // Released before the last event goes out, so a listener
                                       // that reacts to 0 can already start a new cooling time.
                                       c.mCoolingTimer = TimerHandle();
                                   }
                                   c.dispatchGlobalEvent(Event::UPDATE_GUARDIAN_COOLING_TIME, c.mCoolingSeconds);
                               },
                               this, kGuardianSeconds));
}

// A new role level can change what the red point should show, and so can a newly opened module
// below; both let the model work it out again.
void GrowDupController::onRecomputeRedPoint() { grow(ctx()).setThingTipState(); }

void GrowDupController::onModuleOpenAdd(const std::vector<int64_t>&) { grow(ctx()).setThingTipState(); }

// Packets.

void GrowDupController::onPanel(const GrowDupP::SC_DUP_TRANS_PANEL& msg) {
    std::vector<GrowDup::TierRecord> list;
    for (const GrowDupP::pt_trans_record& r : msg.list()) {
        list.push_back(tierOf(r));
    }
    grow(ctx()).parseMsgData(msg.free_times(), msg.buy_times_limit(), std::move(list));
}

void GrowDupController::onTimesUpdate(const GrowDupP::SC_DUP_TRANS_TIMES_UPDATE& msg) {
    grow(ctx()).updayeParseMsgData(tierOf(msg.list()));
}

void GrowDupController::onTrace(const GrowDupP::SC_DUP_TRANS_TRACE& msg) {
    GrowDup::TraceRecord r;
    r.cur_progress = msg.cur_progress();
    r.max_progress = msg.max_progress();
    r.start_time = msg.start_time();
    r.dup_time = msg.dup_time();
    r.mon_list.assign(msg.mon_list().begin(), msg.mon_list().end());
    r.mission_id = msg.mission_id();
    r.mission_language = msg.mission_language();
    r.dup_id = msg.dup_id();
    // Stored before the events below, so their listeners find the new progress in the model. The
    // record is moved away here, which is why the times are read from the message afterwards.
    grow(ctx()).parseMsgTraceData(std::move(r));
    const int64_t now = ctx().gameManager().getClientTime();
    // Starts the automatic fight only when the run has a start time, more than kAutoFightAfter has
    // passed since then and the player is inside a duplicate scene.
    if (msg.start_time() > 0 && now - msg.start_time() > kAutoFightAfter &&
        ctx().modules().get<SceneTypeManager>().isInDuplicateScene()) {
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::nullopt);
    }
    if (msg.start_time() > 0) {
        // The time left is the start plus the length minus now: a start of 1000 and a length of
        // 300 give 200 at 1100. Without a start time no exit time is sent.
        sendExitTime(msg.start_time() + msg.dup_time() - now);
    }
}

void GrowDupController::sendExitTime(int64_t seconds) {
    // Built in place so that the optional holds a value at once; the line below could not write
    // through an empty one.
    std::optional<ExitParams> params(std::in_place);
    params->time = seconds;
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, params);
}

// Stores the result of a run and shows it. A success waits kSettleDelay before the window opens,
// while any other result, or a window that is already open, is handled at once.
void GrowDupController::onReport(const GrowDupP::SC_DUP_TRANS_REPORT& msg) {
    GrowDup::SettleRecord r;
    r.res = msg.res();
    for (const GrowDupP::pt_trans_star& s : msg.list()) {
        r.list.push_back({s.type(), s.state()});
    }
    for (const GrowDupP::pt_trans_award& a : msg.awards()) {
        r.awards.push_back({std::vector<PropsProtocol::pt_bag_props>(a.awards().begin(), a.awards().end()), a.state()});
    }
    for (const GrowDupP::pt_trans_drop& d : msg.drop_awards()) {
        r.drop_awards.push_back({d.tid(), d.count(), d.color()});
    }
    r.dupTid = msg.duptid();
    r.isCanSweep = msg.is_can_sweep();
    GrowDupManager& model = grow(ctx());
    model.parseMsgErportData(r);
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    // The move has to come last, since parseMsgErportData still needs the full record. From here
    // on the code reads the result from the message.
    model.setDupSettleInfo(std::move(r));
    // Cancels the opening still waiting from an earlier report, so that one report leads to one
    // display.
    mSettleTimer.reset();
    if (msg.res() == TowerConst::CompleteStatue::Sucess && !mSettle.get()) {
        Timer& timer = ctx().game().timer();
        mSettleTimer = TimerHandle(timer, timer.delayCallback(
                                              kSettleDelay,
                                              [](GrowDupController& c) {
                                                  c.mSettleTimer = TimerHandle();
                                                  c.openSettleView();
                                              },
                                              this));
    } else {
        openSettleView();
    }
}

// Reached directly or after the delay, so it first makes sure that the player is still in the
// dungeon. A window that is already open gets its data set again and is not opened a second time.
void GrowDupController::openSettleView() {
    if (!isGrowDupScene()) {
        return;
    }
    if (View* held = mSettle.get()) {
        if (auto* settle = dynamic_cast<GrowDupSettleView*>(held)) {
            settle->setData(true);
        }
        return;
    }
    hold(mSettle, ctx().game().ui().open(kSettleView));
}

// Stores the runes offered and opens the choice after kRuneChoiceDelay. The list is stored in any
// case, even when a choice window is already open or the player is outside the dungeon.
void GrowDupController::onSkillList(const GrowDupP::SC_DUP_TRANS_SKILL_LIST& msg) {
    grow(ctx()).setDupTramsSkillList(std::vector<int64_t>(msg.runelist().begin(), msg.runelist().end()));
    UI& ui = ctx().game().ui();
    // The rune bag is closed first, so that it does not stay open beside the coming choice.
    if (ui.isOpened(kRuneBagView)) {
        ui.close(kRuneBagView);
    }
    if (mRuneChoice.get() || !isGrowDupScene()) {
        return;
    }
    Timer& timer = ctx().game().timer();
    // Assigning the new handle replaces a choice that is still waiting, so two lists in quick
    // succession open one window.
    mRuneChoiceTimer = TimerHandle(timer, timer.delayCallback(
                                              kRuneChoiceDelay,
                                              [](GrowDupController& c) {
                                                  c.mRuneChoiceTimer = TimerHandle();
                                                  // The fight pauses while the player chooses;
                                                  // onHeldClose resumes it when this window closes,
                                                  // which is why the view has to go through hold.
                                                  c.dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
                                                  c.hold(c.mRuneChoice, c.ctx().game().ui().open(kSelectRuneView));
                                              },
                                              this));
}

// The owned runes go straight to the listeners and are not stored in the model, so a bag window
// has to ask for them through onAskRuneBag.
void GrowDupController::onSkillOwn(const GrowDupP::SC_DUP_TRANS_SKILL_OWN& msg) {
    dispatchGlobalEvent(Event::RUNE_BAG_LIST_UPDATE,
                        std::vector<int64_t>(msg.runelist().begin(), msg.runelist().end()));
}

void GrowDupController::onEggHpSync(const GrowDupP::SC_DUP_TRANS_EGG_HP_SYNC& msg) {
    GrowDupManager& model = grow(ctx());
    // Read before the model is overwritten, so that listeners can compare the old and the new
    // value. If it was 80 and the packet says 65 of 100, the event carries 100, 65 and 80; it is
    // empty when no value was known.
    const std::optional<int64_t> previous = model.getEggHp();
    model.setDupTransEggHp(msg.max_hp(), msg.hp());
    dispatchGlobalEvent(Event::GROW_DUP_EGG_HP_CHANGE, EggHpChange{msg.max_hp(), msg.hp(), previous});
}
