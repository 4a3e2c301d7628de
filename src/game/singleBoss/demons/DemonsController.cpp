/*
 * Runs one boss mode between its model, the server and the scene. Requests raised by the model
 * arrive as local events, pass the static decide functions where a choice is needed, and leave as
 * packets; replies are written back into the model, and those that carry a level also recheck the
 * red point. A stay is set up in enterBoss and taken down by exitBoss and the LEAVE_SCENE event. A
 * countdown or a result can arrive before its time, so mHeldCountdown and mPendingResult keep it
 * until a later event releases it. Windows are tracked in HeldView slots, which stop a second
 * opening while one is up.
 */
#include "game/singleBoss/demons/DemonsController.h"

#include <memory>
#include <utility>

#include "BossProtocol.pb.h"
#include "HeartBossProtocol.pb.h"
#include "PropsProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/OwnerCallBack.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/bag/model/BagManager.h"
#include "game/boss/BossConst.h"
#include "game/dup/DupEvents.h"
#include "game/duplicate/DupEvents.h"
#include "game/event/Event.h"
#include "game/findPath/FindPathManager.h"
#include "game/guide/GuideEvents.h"
#include "game/message/DemonsMessage.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/plot/PlotEvents.h"
#include "game/plot/model/PlotManager.h"
#include "game/plot/model/vo/PlotActiveVo.h"
#include "game/props/PropsConst.h"
#include "game/props/PropsEvents.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/URLManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/singleBoss/demons/model/DemonsManager.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"
#include "game/task/model/vo/TaskVo.h"

namespace {

namespace HeartBossP = HeartBossProtocol;
using SceneConst::SceneType;
using DemonsE = DemonsManager::LocalEvent;

// Text ids for the language lookup. kUseItemText and kOrangeChosenText are filled with
// Decision::alertArg, kAutoDevourExpText with the experience gained.
constexpr int64_t kStepLockedText = 11208;
constexpr int64_t kNoChallengeText = 70229;
constexpr int64_t kUseItemText = 11210;
constexpr int64_t kNothingChosenText = 11206;
constexpr int64_t kOrangeChosenText = 11213;
constexpr int64_t kDemonsControllerLeaveText = 11219;
constexpr int64_t kAutoDevourExpText = 11218;
// A bare name that URLManager::getAudioURL turns into a path, whereas kBreakUpSound is a path
// already and goes to playEffect as it stands.
constexpr std::string_view kDevourSound = "xm_tunshi";
constexpr std::string_view kBreakUpSound = "sound/ui/ui_receive_award.ogg";
constexpr std::string_view kStartBattleView = "StartBattle";

} // namespace

// Touches no state, so the order of the checks is the whole rule: the step lock comes first, then
// the challenges left, then the items. With current step 5, a request for step 6 gives the locked
// toast even if challenges remain. For step 5 with 0 challenges and 3 items it gives the alert
// with 3 in its text, and with 0 items the no-challenge toast. A negative timesLeft counts as none
// left.
DemonsController::Decision DemonsController::decideChallenge(int step, int currentStep, int timesLeft,
                                                             int64_t itemsHeld) {
    Decision d;
    if (step > currentStep) {
        d.toast = kStepLockedText;
    } else if (timesLeft <= 0) {
        if (itemsHeld <= 0) {
            d.toast = kNoChallengeText;
        } else {
            d.alert = kUseItemText;
            d.alertArg = itemsHeld;
        }
    } else {
        d.send = true;
    }
    return d;
}

// An empty choice wins over the colour check. Of 5 chosen items with 2 orange or better, the
// result is an alert carrying 2; with none of that colour it is a plain send.
DemonsController::Decision DemonsController::decideDevour(size_t chosen, int64_t orangeOrBetter) {
    Decision d;
    if (chosen == 0) {
        d.toast = kNothingChosenText;
    } else if (orangeOrBetter > 0) {
        d.alert = kOrangeChosenText;
        d.alertArg = orangeOrBetter;
    } else {
        d.send = true;
    }
    return d;
}

DemonsController::DemonsController(AppContext& ctx)
    : PersonalBossController(ctx, SceneType::HeartBoss, ModuleOpenConst::FunctionId::HeartBoss) {
    // Called from this constructor's body, when the members exist and virtual calls already reach
    // this class's overrides.
    init();
}

// The timers are this controller's and go with it; the listeners on the models go here.
DemonsController::~DemonsController() { drop(mLifeListeners); }

DemonsManager& DemonsController::model() { return ctx().modules().get<DemonsManager>(); }

// Listeners on the models are collected in mLifeListeners, which the destructor drops; a new model
// listener has to be added to the same list, or it would outlive the controller.
void DemonsController::listNotification() {
    addGlobalEventHandler<&DemonsController::onLevUpViewRequest>(Event::HEART_BOSS_LEVUP_VIEW);
    addGlobalEventHandler<&DemonsController::onDupCdTime>(Event::DUP_CD_TIME);
    ModulesDefine& m = ctx().modules();
    DemonsManager& demons = m.get<DemonsManager>();
    listenOn<&DemonsController::onRequestBossInfo>(demons, DemonsE::REQUEST_BOSS_INFO, this, mLifeListeners);
    listenOn<&DemonsController::onRequestBreakLev>(demons, DemonsE::REQUEST_BREAK_LEV, this, mLifeListeners);
    listenOn<&DemonsController::onRequestLevUp>(demons, DemonsE::REQUEST_LEVUP, this, mLifeListeners);
    listenOn<&DemonsController::onRequestEnter>(demons, DemonsE::REQUEST_ENTER, this, mLifeListeners);
    listenOn<&DemonsController::onRequestExit>(demons, DemonsE::REQUEST_EXIT, this, mLifeListeners);
    listenOn<&DemonsController::onOpenStepView>(demons, DemonsE::OPEN_STEP_VIEW, this, mLifeListeners);
    listenOn<&DemonsController::onAutoDevour>(demons, DemonsE::CS_AUTO_DEVOUT, this, mLifeListeners);
    BagManager& bag = m.get<BagManager>();
    listenOn<&DemonsController::onBagChange>(bag, BagBaseManager::EventName::INIT_COMPLETE, this, mLifeListeners);
    listenOn<&DemonsController::onBagUpdate>(bag, BagBaseManager::EventName::UPDATE_COMPLETE, this, mLifeListeners);
    listenOn<&DemonsController::onModuleOpenListUpdate>(m.get<ModuleOpenManager>(),
                                                        ModuleOpenManager::LocalEvent::MODULE_OPEN_LIST_UPDATE, this,
                                                        mLifeListeners);
}

void DemonsController::registerMsgHandler() {
    // Only the handler is named, so the packet type comes from its parameter; changing that
    // parameter changes which packet is heard.
    addMsgListener<&DemonsController::onInfo>();
    addMsgListener<&DemonsController::onEatEquip>();
    addMsgListener<&DemonsController::onBreakLevel>();
    addMsgListener<&DemonsController::onAutoEat>();
    addMsgListener<&DemonsController::onExpUpdate>();
    addMsgListener<&DemonsController::onResult>();
    addMsgListener<&DemonsController::onExitPrompt>();
}

// A reconnection acts as a restart.
void DemonsController::onGameRestartedHandler() {
    stopResultDelay();
    stopSearch();
    DemonsManager& m = model();
    m.setOpenMoonCardView(false);
    // Without complete data showResult returns early, so a result still marked pending from before
    // the restart opens no window.
    m.setCompleteData(std::nullopt);
    m.reStart();
}

void DemonsController::loadingData() {
    model().resetData();
    onBagChange();
}

// One candidate-list drop and one red-point pass per bag change.
void DemonsController::onBagChange() {
    DemonsManager& m = model();
    // The candidate list is refreshed before the red point is checked, so that the check does not
    // rest on items that have left the bag.
    m.updateBagEquipList();
    m.isDevourRedPoint(true);
}

void DemonsController::onBagUpdate(const BagUpdateRecord&) { onBagChange(); }

void DemonsController::onModuleOpenListUpdate() {
    // Only the first list update triggers a check. The flag is not cleared on a restart, so later
    // updates do nothing for the controller's whole life.
    if (!mModuleUpdateSeen) {
        mModuleUpdateSeen = true;
        model().isDevourRedPoint();
    }
}

void DemonsController::onHubClose() { model().resetData(); }

void DemonsController::enterBoss(std::optional<SceneType>) {
    // Set up before anything else in the stay, so that the pick-up which may release a result is
    // heard.
    listenStay(true);
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::nullopt);
    DemonsManager& m = model();
    // A provisional floor, taken from the selected step; searchTick replaces it once it recognises
    // a boss in the scene.
    m.setSceneTargetFloor(m.getSelectStep());
    // Must be cleared before isFirstPlotDue is asked, since a plot that ended in an earlier stay
    // would otherwise make it answer no.
    mPlotEnded = false;
    // A countdown held back in an earlier stay is not this stay's.
    mHeldCountdown = 0;
    if (isFirstPlotDue()) {
        // The flag outlives a stay: if an earlier plot never reported its end, the handler is
        // still registered and must not be added twice.
        if (!mPlotListening) {
            mPlotListening = true;
            addGlobalEventHandler<&DemonsController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
        }
        dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, BossConst::DEMON_BOSS_PLOT_ID);
    }
    startSearch();
}

// Leaving also ends the boss search: left running it would scan every later scene.
void DemonsController::exitBoss() {
    // Only the timer is dropped. mPendingResult stays set, so a result not yet shown appears when
    // openView next runs.
    stopResultDelay();
    stopSearch();
    closeIfOpen(mFail, kFailView);
    closeIfOpen(mComplete, kCompleteView);
}

void DemonsController::openView(SceneType sceneType) {
    // A refusal here also holds back the result and the month-card window; both stay pending for a
    // later call.
    if (!mayReopen()) {
        return;
    }
    PersonalBossController::openView(sceneType);
    showResult();
    DemonsManager& m = model();
    if (m.getOpenMoonCardView()) {
        // Cleared before the link is opened, so one request opens the window once.
        m.setOpenMoonCardView(false);
        ctx().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::MoonCardTab);
    }
}

void DemonsController::onExitBossHandler() {
    // Nothing is stopped or sent until the player confirms. onRequestExit sends the same packet
    // without asking.
    confirmExit(kDemonsControllerLeaveText, [this] {
        stopResultDelay();
        sendNetMsg(HeartBossP::CS_HEART_BOSS_LEAVE{});
    });
}

void DemonsController::listenStay(bool on) {
    // Makes repeated calls harmless: entering twice without a LEAVE_SCENE between adds the
    // handlers once, and a second removal is skipped.
    if (on == mStayListening) {
        return;
    }
    mStayListening = on;
    if (on) {
        addGlobalEventHandler<&DemonsController::onPickUpFinish>(Event::REQUEST_PICK_UP_FINISH);
        addGlobalEventHandler<&DemonsController::onLeaveScene>(Event::LEAVE_SCENE);
    } else {
        removeGlobalEventHandler<&DemonsController::onPickUpFinish>(Event::REQUEST_PICK_UP_FINISH);
        removeGlobalEventHandler<&DemonsController::onLeaveScene>(Event::LEAVE_SCENE);
    }
}

void DemonsController::onLeaveScene() { listenStay(false); }

void DemonsController::onPickUpFinish() { showResult(); }

// The plot is due while its task is known and in state Revice. mPlotEnded is checked first because
// the task may still be in that state after the plot has played, which would hold the countdown
// again.
bool DemonsController::isFirstPlotDue() const {
    if (mPlotEnded) {
        return false;
    }
    const PlotActiveVo* plot = ctx().modules().get<PlotManager>().getPlotActiveVo(BossConst::DEMON_BOSS_PLOT_ID);
    if (plot == nullptr) {
        return false;
    }
    const TaskVo* task = ctx().modules().get<TaskManager>().getTaskById(plot->getTaskId());
    return task != nullptr && task->getState() == TaskConst::TaskState::Revice;
}

void DemonsController::onPlotPlayEnd(const PlotPlayEndRecord& record) {
    if (record.plotId != BossConst::DEMON_BOSS_PLOT_ID) {
        return;
    }
    if (mPlotListening) {
        mPlotListening = false;
        removeGlobalEventHandler<&DemonsController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    }
    // Set before the held countdown is released, so that a DUP_CD_TIME arriving from now on starts
    // at once.
    mPlotEnded = true;
    // Zero means that nothing is held. The time is passed on as it was received: a countdown of 5
    // held during the plot still starts at 5 afterwards.
    if (mHeldCountdown > 0) {
        const int64_t time = mHeldCountdown;
        mHeldCountdown = 0;
        startCountdown(time);
    }
}

void DemonsController::startSearch() {
    // Ending the previous search first keeps at most one timer alive, whose id is the one in
    // mSearchTimer.
    stopSearch();
    mSearchTimer = ctx().game().timer().addTimer(
        kSearchPeriod, [](DemonsController& c) { c.searchTick(); }, this);
}

void DemonsController::stopSearch() {
    ctx().game().timer().killTimer(mSearchTimer);
    mSearchTimer = 0;
}

// Repeats every kSearchPeriod until a monster's tid maps to a floor. Monsters that map to none are
// passed over, and a scene without the boss yet just leaves the timer running for the next tick.
void DemonsController::searchTick() {
    DemonsManager& m = model();
    for (const auto& [id, monster] :
         ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::LivethingType::Monster)) {
        if (!monster) {
            continue;
        }
        if (std::optional<int> step = m.getFloorByBossTid(monster->getVo().getTid())) {
            stopSearch();
            m.setSceneTargetFloor(*step);
            return;
        }
    }
}

void DemonsController::onDupCdTime(const int64_t& time) {
    // DUP_CD_TIME is a global event, so countdowns that arrive outside the demons scene are
    // ignored here.
    if (!ctx().modules().get<SceneTypeManager>().isInDemonsScene()) {
        return;
    }
    if (isFirstPlotDue()) {
        // Keeps only the latest time; onPlotPlayEnd starts it. Starting now would run the
        // countdown and the fight behind the plot.
        mHeldCountdown = time;
        return;
    }
    startCountdown(time);
}

// The character stands still and locked until the countdown ends.
void DemonsController::startCountdown(int64_t time) {
    // Fighting, path finding and movement are all stopped before the lock. The lock is undone only
    // in onCountdownEnd, so the callback handed over with DUP_ODD_TIME_VIEW has to run for the
    // role to move again.
    dispatchGlobalEvent(Event::STOP_FIGHT);
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    ModulesDefine& m = ctx().modules();
    m.get<FindPathManager>().cancelAutoPath();
    m.get<RoleProxy>().stopMove();
    m.get<RoleManager>().lock(-1);
    dispatchGlobalEvent(Event::DUP_ODD_TIME_VIEW,
                        OddTimeRequest{time, OwnerCallBack([](DemonsController& c) { c.onCountdownEnd(); }, this)});
}

void DemonsController::onCountdownEnd() {
    // Unlocked first, so that the role is free when auto-fight is requested below.
    ctx().modules().get<RoleManager>().unlock();
    ctx().game().ui().open(kStartBattleView);
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
}

void DemonsController::onLevUpViewRequest() { openOnce(mLevUp, kLevUpView); }

void DemonsController::onOpenStepView() { openOnce(mStepUp, kStepUpView); }

void DemonsController::onRequestBossInfo() { sendNetMsg(HeartBossP::CS_HEART_BOSS_INFO{}); }

void DemonsController::onRequestBreakLev() { sendNetMsg(HeartBossP::CS_HEART_BOSS_BREAK_LEVEL{}); }

void DemonsController::onRequestExit() { sendNetMsg(HeartBossP::CS_HEART_BOSS_LEAVE{}); }

void DemonsController::onAutoDevour(const int& state) {
    HeartBossP::CS_HEART_BOSS_CHG_AUTO_EAT msg;
    msg.set_state(state);
    sendNetMsg(msg);
}

void DemonsController::onRequestEnter(const std::optional<int>& step) {
    DemonsManager& m = model();
    // A request without a step means the model's current one. The value is fixed here and captured
    // by the alert, so confirming sends the step that was asked about.
    const int target = step.value_or(m.getStep());
    // Bound and unbound items both count: 1 bound and 2 unbound make 3 in the alert.
    const auto [bound, unbound] = ctx().modules().get<BagManager>().getBindCountAndNoBindCountByTid(kChallengeItem);
    const Decision d = decideChallenge(target, m.getStep(), m.getTime(), bound + unbound);
    if (d.toast) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(*d.toast));
    } else if (d.alert) {
        confirm(LanguageUtil::getLanguage(*d.alert, d.alertArg), [this, target] {
            // The item is used before the challenge is sent, because the alert appears only when
            // no challenge is left.
            dispatchGlobalEvent(Event::DIRECT_USE_PROPS_BY_TID, kChallengeItem, std::nullopt);
            sendChallenge(target);
        });
    } else if (d.send) {
        sendChallenge(target);
    }
}

void DemonsController::sendChallenge(int step) {
    HeartBossP::CS_HEART_BOSS_CHALLENGE msg;
    msg.set_step(step);
    sendNetMsg(msg);
}

void DemonsController::onRequestLevUp() {
    // The ids are copied out of the selection and into the alert's callback, so confirming devours
    // the items the player was asked about even if the selection changes meanwhile.
    std::vector<int64_t> ids;
    int64_t orange = 0;
    for (const auto& [id, item] : model().getLevUpEquips()) {
        ids.push_back(id);
        // Relies on ColorType rising with quality, so a new colour value has to keep that order.
        if (item->getColor() >= PropsConst::ColorType::ORANGE) {
            ++orange;
        }
    }
    const Decision d = decideDevour(ids.size(), orange);
    if (d.toast) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(*d.toast));
    } else if (d.alert) {
        confirm(LanguageUtil::getLanguage(*d.alert, d.alertArg), [this, ids] {
            HeartBossP::CS_HEART_BOSS_EAT_EQUIP msg;
            for (int64_t id : ids) {
                msg.add_list(id);
            }
            sendNetMsg(msg);
            ctx().game().audio().playEffect(URLManager::getAudioURL(kDevourSound), 1, 1);
        });
    } else if (d.send) {
        sendDevour(ids);
    }
}

// The sound before the packet.
void DemonsController::sendDevour(const std::vector<int64_t>& ids) {
    ctx().game().audio().playEffect(URLManager::getAudioURL(kDevourSound), 1, 1);
    HeartBossP::CS_HEART_BOSS_EAT_EQUIP msg;
    for (int64_t id : ids) {
        msg.add_list(id);
    }
    sendNetMsg(msg);
}

void DemonsController::onInfo(const HeartBossP::SC_HEART_BOSS_INFO& msg) {
    DemonsManager& m = model();
    // The model takes the new values before the red point is checked; the other way round the
    // check would use the old level and experience. The two reply handlers below keep the same
    // order.
    m.parseHeartBossInfoMsg(msg.level(), msg.step(), msg.cur_exp(), msg.remain_num(), msg.fight(), msg.next_fight());
    m.isDevourRedPoint();
}

void DemonsController::onEatEquip(const HeartBossP::SC_HEART_BOSS_EAT_EQUIP& msg) {
    DemonsManager& m = model();
    m.parseLevUpMsg(msg.level(), msg.cur_exp(), msg.fight(), msg.next_fight());
    m.isDevourRedPoint();
}

void DemonsController::onBreakLevel(const HeartBossP::SC_HEART_BOSS_BREAK_LEVEL& msg) {
    DemonsManager& m = model();
    m.parseBreakLevMsg(msg.level(), msg.step(), msg.cur_exp(), msg.fight(), msg.next_fight());
    ctx().game().audio().playEffect(std::string(kBreakUpSound), 1, 1);
    // The step-up window has served its purpose once the break is answered; if it is not open,
    // nothing happens.
    closeIfOpen(mStepUp, kStepUpView);
    m.isDevourRedPoint();
}

void DemonsController::onAutoEat(const HeartBossP::SC_HEART_BOSS_AUTO_EAT& msg) { model().setAutoDevourState(msg.state()); }

// Repeated texts are kept: each is an experience gain of its own.
void DemonsController::onExpUpdate(const HeartBossP::SC_HEART_BOSS_EXP_UPDATE& msg) {
    ctx().modules().get<DemonsMessage>().show(LanguageUtil::getLanguage(kAutoDevourExpText, msg.exp()), std::nullopt,
                                              false);
}

void DemonsController::onResult(const HeartBossP::SC_HEART_BOSS_RESULT& msg) {
    std::vector<std::shared_ptr<PropsVo>> list;
    list.reserve(size_t(msg.boss_result_size()));
    for (const PropsProtocol::pt_bag_props& record : msg.boss_result()) {
        auto item = std::make_shared<PropsVo>();
        item->setPropsMsgData(record);
        list.push_back(std::move(item));
    }
    model().setCompleteData(std::move(list));
    // A second result before the first is shown replaces its data and restarts the delay, so one
    // window opens with the newer list.
    stopResultDelay();
    mPendingResult = true;
    mResultDelay = ctx().game().timer().delayCallback(
        kResultDelay,
        [](DemonsController& c) {
            // The timer has fired, so its id is forgotten before showResult; a later
            // stopResultDelay then does not use a spent id.
            c.mResultDelay = 0;
            c.showResult();
        },
        this);
}

void DemonsController::onExitPrompt(const BossProtocol::SC_BOSS_EXIT_PROMPT&) {
    // A lost fight has no items to wait for, so its window opens at once, without the delay or the
    // pending flag.
    model().setCompleteTime();
    openOnce(mFail, kFailView);
}

void DemonsController::stopResultDelay() {
    ctx().game().timer().killTimer(mResultDelay);
    mResultDelay = 0;
}

// Once per result: after the pick-up, the delay or a reopening, whichever comes first.
void DemonsController::showResult() {
    DemonsManager& m = model();
    // When the pick-up shows the result early, the delay timer keeps running; its later call finds
    // mPendingResult cleared and ends here.
    if (!m.getCompleteData() || !mPendingResult) {
        return;
    }
    mPendingResult = false;
    m.setCompleteTime();
    openOnce(mComplete, kCompleteView);
}

// Opens a window unless its slot already holds a live one. If the UI returns no view, the slot
// stays as it was and the next request tries again.
void DemonsController::openOnce(HeldView& held, std::string_view name) {
    if (held.isOpen()) {
        return;
    }
    View* view = ctx().game().ui().open(name);
    if (view == nullptr) {
        return;
    }
    // The token tells whether the view still exists, so a view destroyed without a close event
    // counts as closed and the raw pointer is not followed.
    held = {view, view->lifetimeToken()};
    view->addEventListener<&DemonsController::onViewClose>(Event::UI_CLOSE, this);
}

void DemonsController::closeIfOpen(HeldView& held, std::string_view name) {
    // The slot is left alone here; it is emptied in onViewClose, when the view reports UI_CLOSE.
    if (held.isOpen()) {
        ctx().game().ui().close(name);
    }
}

void DemonsController::onViewClose(const ViewTargetRecord& record) {
    // One handler serves all four windows, so the slot is found by comparing the closing view with
    // each live one. A window opened through openOnce from a new slot must be added to this list,
    // or its slot would not be emptied on closing.
    for (HeldView* held : {&mLevUp, &mStepUp, &mComplete, &mFail}) {
        if (held->isOpen() && held->view == record.target) {
            held->view->removeEventListener<&DemonsController::onViewClose>(Event::UI_CLOSE, this);
            *held = {};
        }
    }
}
