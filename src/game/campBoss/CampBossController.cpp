/*
 * Drives the camp boss activity by turning server packets, scene changes and view requests into
 * model updates, windows, music and movement. Packet handlers write to CampBossManager first, and
 * the decisions that follow read it back from there. Entering the own base replays the stored
 * state through onStateChangeHandler, the same path a live state packet takes, so a packet that
 * arrives elsewhere still counts later. The return button has one decision point,
 * checkShowReturnView, called after changes that may affect it. The two timers, the role listener
 * and the view listeners hold this object and are released in the destructor.
 */
#include "game/campBoss/CampBossController.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

#include "CampBossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/audio/AudioConst.h"
#include "game/audio/AudioEvents.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/camp/model/CampBossManager.h"
#include "game/campBoss/CampBossEvents.h"
#include "game/common/FollowEvents.h"
#include "game/common/MainUIConst.h"
#include "game/common/model/MainUIManager.h"
#include "game/findPath/FindPathManager.h"
#include "game/message/InspireMessage.h"
#include "game/message/Message.h"
#include "game/plot/PlotConst.h"
#include "game/plot/PlotEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/AutoFightVo.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/team/TeamEvents.h"

namespace {

namespace P = CampBossProtocol;
using E = CampBossManager::LocalEvent;
using BossState = CampBossConst::BossState;

CampBossManager& model(AppContext& ctx) { return ctx.modules().get<CampBossManager>(); }

// The braces fill the record by position, so the order rank, player id, name, hurt has to match
// the order of its fields.
CampBossHurtRecord hurtRecord(const P::pt_camp_boss_hurt& r) {
    return {r.rank(), r.player_id(), r.player_name(), r.hurt()};
}

std::vector<CampBossHurtRecord> hurtRecords(const google::protobuf::RepeatedPtrField<P::pt_camp_boss_hurt>& list) {
    std::vector<CampBossHurtRecord> out;
    out.reserve(size_t(list.size()));
    for (const auto& r : list) {
        out.push_back(hurtRecord(r));
    }
    return out;
}

} // namespace

CampBossController::CampBossController(AppContext& ctx) : CampActivityController(ctx) {
    mActivityType = CampConst::ActivityType::CAMP_BOSS;
}

// Releases what could still call back into this object. The return window itself is not closed
// here, only its listeners are removed.
CampBossController::~CampBossController() {
    listenInBase(false);
    stopRecheck();
    stopReturnPoll();
    forgetReturnView();
}

bool CampBossController::inSelfCampScene() const {
    return ctx().modules().get<SceneTypeManager>().isInSelfCampScene();
}

View* CampBossController::hudRoot() const { return ctx().game().ui().getOpenedUI(kHudRootView); }

void CampBossController::onGameRestartedHandler() {
    CampActivityController::onGameRestartedHandler();
    stopRecheck();
    stopReturnPoll();
    model(ctx()).reset();
    closeReturnBossView();
    // Back to unset, which checkShowReturnView reads as outside the boss area until the next enter
    // or leave event.
    mInBossArea.reset();
    stopBossMusic();
}

void CampBossController::listNotification() {
    CampActivityController::listNotification();
    CampBossManager& m = model(ctx());
    m.addEventListener<&CampBossController::onRequestRankDetail>(E::CS_REQUEST_RANK_DETAIL, this);
    m.addEventListener<&CampBossController::onRequestInspire>(E::CS_REQUEST_INSPIRE, this);
    m.addEventListener<&CampBossController::onOpenDetailView>(E::OPEN_DETAIL_VIEW, this);
    m.addEventListener<&CampBossController::onOpenInspireView>(E::OPEN_INSPIRE_VIEW, this);
}

// No packet id is passed, so each handler is tied to its packet by its parameter type alone;
// changing that type changes what it receives.
void CampBossController::registerMsgHandler() {
    addMsgListener<&CampBossController::onStateMsg>();
    addMsgListener<&CampBossController::onCampRankMsg>();
    addMsgListener<&CampBossController::onHurtRankMsg>();
    addMsgListener<&CampBossController::onMyHurtRankMsg>();
    addMsgListener<&CampBossController::onResultMsg>();
    addMsgListener<&CampBossController::onNoticeMsg>();
    addMsgListener<&CampBossController::onDetailedMsg>();
    addMsgListener<&CampBossController::onInspireInfoMsg>();
    addMsgListener<&CampBossController::onInspireResultMsg>();
    addMsgListener<&CampBossController::onPrepareMsg>();
}

// Scene.

void CampBossController::enterSelfCampScene() {
    CampActivityController::enterSelfCampScene();
    listenInBase(true);
    checkShowReturnView(false);
    // Passing true marks an arrival: a boss that has already finished then does not force the
    // return button open.
    onStateChangeHandler(true);
    checkOpenNoticeView();
}

void CampBossController::leaveSelfCampScene() {
    CampActivityController::leaveSelfCampScene();
    listenInBase(false);
    // This check and checkOpenNoticeView below ask inSelfCampScene() themselves, so they count the
    // base as left only if the scene manager no longer reports it.
    checkShowReturnView(false);
    UI& ui = ctx().game().ui();
    for (std::string_view name : {kFailView, kSuccessView}) {
        if (ui.isOpened(name)) {
            ui.close(name);
        }
    }
    stopBossMusic();
    checkOpenNoticeView();
    if (ui.isOpened(kWarmView)) {
        ui.close(kWarmView);
    }
}

// Drops the current registration before adding a new one, so calling it twice with true leaves one
// set of listeners, and false on an idle controller does nothing.
void CampBossController::listenInBase(bool on) {
    if (mInBaseListening) {
        mInBaseListening = false;
        removeGlobalEventHandler<&CampBossController::onEnterBossArea>(Event::ENTER_BOSS_AREA);
        removeGlobalEventHandler<&CampBossController::onLeaveBossArea>(Event::LEAVE_BOSS_AREA);
        removeGlobalEventHandler<&CampBossController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
        // The role may have been destroyed since it was stored. Its token tells, and an expired
        // one means the pointer must not be dereferenced, only cleared.
        if (mRole != nullptr && !mRoleToken.expired()) {
            mRole->removeEventListener<&CampBossController::onRelived>(LivethingVoEvent::RELIVED, this);
        }
        mRole = nullptr;
    }
    if (!on) {
        return;
    }
    mInBaseListening = true;
    addGlobalEventHandler<&CampBossController::onEnterBossArea>(Event::ENTER_BOSS_AREA);
    addGlobalEventHandler<&CampBossController::onLeaveBossArea>(Event::LEAVE_BOSS_AREA);
    addGlobalEventHandler<&CampBossController::onPlotPlayEnd>(Event::PLOT_PLAY_END);
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    mRole = &role;
    // Taken together with the pointer, so that the later removal can tell whether this same role
    // still exists.
    mRoleToken = role.lifetimeToken();
    role.addEventListener<&CampBossController::onRelived>(LivethingVoEvent::RELIVED, this);
}

// State.

void CampBossController::onStateChangeHandler(bool entering) {
    // Outside the base nothing is shown or played. The state stays in the model, and
    // enterSelfCampScene comes back here to apply it.
    if (!inSelfCampScene()) {
        return;
    }
    CampBossManager& m = model(ctx());
    switch (m.getBossState()) {
    case BossState::FINISH:
        // Has to come before the forced check below: its own unforced check could close the button
        // again, while the forced one ignores the model's flags and so does not depend on what
        // reset() leaves.
        exitCampBoss();
        // A live end seen in the base shows the finished button; an arrival after the end not.
        checkShowReturnView(!entering);
        break;
    case BossState::LIVING:
        enterCampBoss();
        checkNovice();
        // The answer reaches the model through onInspireInfoMsg; until the model has that info,
        // onRequestInspire shows a text instead of sending.
        sendNetMsg(P::CS_CAMP_BOSS_INSPIRE_INFO{});
        m.setBossCompleteState(true);
        break;
    // Any other value, including a number from the server that the enum does not name, is treated
    // as no boss running.
    default: exitCampBoss(); break;
    }
}

void CampBossController::enterCampBoss() {
    checkShowReturnView(false);
    if (!model(ctx()).isCampBossState()) {
        return;
    }
    ctx().modules().get<MainUIManager>().setLeftMainIconShrinkState(MainUIConst::MainIconShrinkState::Shrink);
    dispatchGlobalEvent(Event::CAMP_BOSS_STATE_CHANGE);
    playBossMusic();
}

void CampBossController::exitCampBoss() {
    // Runs before the reset, so this check still judges by the flags of the state being left.
    checkShowReturnView(false);
    model(ctx()).reset();
    stopBossMusic();
    // Sent after the reset, so a listener that reads the model sees the cleared data.
    dispatchGlobalEvent(Event::CAMP_BOSS_STATE_CHANGE);
}

// Music: at most one boss track of ours on the stack.

void CampBossController::playBossMusic() {
    // The old track must be removed while mBgm still holds its name; overwriting the name first
    // would leave that track on the stack with nothing to remove it by.
    stopBossMusic();
    std::vector<std::string> list = AudioConst::getRandomBGMList();
    // Without this return, size() - 1 below would wrap to a huge index for an empty list.
    if (list.empty()) {
        return;
    }
    // Both bounds are inclusive: a list of three tracks gives an index from 0 to 2.
    std::uniform_int_distribution<size_t> pick(0, list.size() - 1);
    mBgm = std::move(list[pick(ctx().random())]);
    ctx().modules().get<SceneBGMManager>().insertBGM(*mBgm, true);
}

void CampBossController::stopBossMusic() {
    if (mBgm) {
        ctx().modules().get<SceneBGMManager>().removeBGM(*mBgm);
        mBgm.reset();
    }
}

// The walk.

void CampBossController::startMoveToTarget(const Point2& site) {
    ModulesDefine& m = ctx().modules();
    Point2 target = site;
    // A boss present in the scene overrides the given site, so the walk goes to where it stands
    // now. Point2 is a ground position, so its second value is the world z and the height is
    // dropped.
    if (const Livething* boss = m.get<SceneManager>().getMonsterByTid(kBossMonsterTid)) {
        const engine::Vector3& pos = boss->getVo().getPosition();
        target = {pos.x, pos.z};
    }
    const Point2 point = getRandomPostion(target);
    AutoFightVo vo;
    vo.sceneTid = m.get<SceneManager>().curSceneTid();
    vo.isMeetFight = true;
    vo.xPos = point.x;
    vo.yPos = point.y;
    dispatchGlobalEvent(Event::START_AUTO_FIGHT, vo, std::nullopt);
}

void CampBossController::onRelived() { onRunToTargetPositionHandler(); }

void CampBossController::onPlotPlayEnd(const PlotPlayEndRecord& record) {
    const auto& list = PlotConst::CAMP_BOSS_PLOT_LIST;
    // Other plots may end while the role is in the base; those leave the music and the button
    // alone.
    if (std::find(list.begin(), list.end(), record.plotId) == list.end()) {
        return;
    }
    checkNovice();
    checkShowReturnView(false);
    stopBossMusic();
    // Draws again at random, so the track after the plot may differ from the one before it or be
    // the same.
    playBossMusic();
}

// The return button.

View* CampBossController::returnView() const {
    return mReturnView.object();
}

void CampBossController::checkShowReturnView(bool force) {
    CampBossManager& m = model(ctx());
    // Being outside the base hides the button even when forced. Unforced, it also needs a running
    // boss, a role outside the area and the complete state. For example, with the other conditions
    // met, entering the area sets mInBossArea to true and hides it, and leaving sets false and
    // shows it again.
    const bool hide = !inSelfCampScene() ||
                      (!force && (!m.isCampBossState() || mInBossArea.value_or(false) || !m.getCompleteState()));
    if (hide) {
        closeReturnBossView();
        return;
    }
    // The button is wanted now, so a recheck still waiting from an earlier close has nothing left
    // to decide.
    stopRecheck();
    // Already open and tracked; going on would register the three listeners a second time.
    if (returnView()) {
        return;
    }
    View* view = ctx().game().ui().open(kReturnView, hudRoot());
    if (!view) {
        return;
    }
    mReturnView.reset(view);
    view->addEventListener<&CampBossController::onRequestReturnBoss>(E::REQUEST_RETURN_BOSS, this);
    view->addEventListener<&CampBossController::onActiveCloseReturn>(E::ACTIVE_CLOSE_BOSS_RETURN, this);
    // Covers a close made elsewhere, so the handle and the listeners do not outlast the window.
    view->addEventListener<&CampBossController::onReturnViewClose>(Event::UI_CLOSE, this);
}

// Stops tracking the window without closing it; with no window tracked it just resets the handle.
void CampBossController::forgetReturnView() {
    if (View* view = returnView()) {
        view->removeEventListener<&CampBossController::onRequestReturnBoss>(E::REQUEST_RETURN_BOSS, this);
        view->removeEventListener<&CampBossController::onActiveCloseReturn>(E::ACTIVE_CLOSE_BOSS_RETURN, this);
        view->removeEventListener<&CampBossController::onReturnViewClose>(Event::UI_CLOSE, this);
    }
    mReturnView.reset();
}

// Also cancels a waiting recheck, so each decision to hide the button ends the delay started by
// onActiveCloseReturn.
void CampBossController::closeReturnBossView() {
    stopRecheck();
    View* view = returnView();
    // Detaching before the close keeps our own UI_CLOSE from coming back into onReturnViewClose.
    // The pointer is copied first because this call empties the handle.
    forgetReturnView();
    if (view && ctx().game().ui().isOpened(kReturnView)) {
        ctx().game().ui().close(kReturnView);
    }
}

void CampBossController::onReturnViewClose(const ViewTargetRecord& record) {
    // A close event from a window other than the tracked one must not drop the current button.
    if (record.target == returnView()) {
        forgetReturnView();
    }
}

void CampBossController::onActiveCloseReturn() {
    // Must precede the new timer, since closing cancels the pending recheck and would otherwise
    // kill the one just started. The button stays away until the delay ends or another check shows
    // it sooner.
    closeReturnBossView();
    mRecheckTimer = ctx().game().timer().delayCallback(
        kReturnRecheckDelay,
        [](CampBossController& c) {
            // The timer has fired, so its handle is cleared before the check, which would
            // otherwise try to stop it.
            c.mRecheckTimer.reset();
            c.checkShowReturnView(false);
        },
        this);
}

void CampBossController::stopRecheck() {
    if (mRecheckTimer) {
        ctx().game().timer().stopDelayCallback(*mRecheckTimer);
        mRecheckTimer.reset();
    }
}

void CampBossController::onEnterBossArea(const int64_t&) {
    mInBossArea = true;
    checkShowReturnView(false);
}

void CampBossController::onLeaveBossArea(const int64_t&) {
    mInBossArea = false;
    checkShowReturnView(false);
}

void CampBossController::onRequestReturnBoss() {
    // Everything that moves the role by itself is halted before its position is noted, so that a
    // walk already under way is not mistaken for the server's move.
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    dispatchGlobalEvent(Event::STOP_FIGHT);
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    dispatchGlobalEvent(Event::FOLLOW_STOP);
    dispatchGlobalEvent(Event::TEAM_FOLLOW_STOP);
    ModulesDefine& m = ctx().modules();
    m.get<FindPathManager>().cancelAutoPath();
    RoleProxy& proxy = m.get<RoleProxy>();
    proxy.stopMove();
    // Read before the request goes out, as the start point that each poll tick measures from.
    mReturnFrom = proxy.getPosition3D();
    sendNetMsg(P::CS_CAMP_BOSS_FAST_RETUR{});
    // A second request replaces the running poll and starts the count again from zero.
    stopReturnPoll();
    mReturnPollCount = 0;
    mReturnPollTimer = ctx().game().timer().addTimer(
        kReturnPollInterval, [](CampBossController& c) { c.returnPollTick(); }, this);
}

// Auto-battle starts where the server put the role, once.
void CampBossController::returnPollTick() {
    ++mReturnPollCount;
    const engine::Vector3 pos = ctx().modules().get<RoleProxy>().getPosition3D();
    // Distance on the ground only, with height ignored: from x 10, z 10 to x 13, z 14 gives 5.
    const double moved = std::hypot(pos.x - mReturnFrom.x, pos.z - mReturnFrom.z);
    // Ends on a large enough move or on tick kReturnPollMax + 1, whichever comes first. In the
    // second case auto-battle starts from wherever the role is, so a request without effect does
    // not poll forever.
    if (moved >= kReturnMoveDistance || mReturnPollCount > kReturnPollMax) {
        // Stopped before the event goes out, so no further tick can start the battle again.
        stopReturnPoll();
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::optional<bool>(true));
    }
}

void CampBossController::stopReturnPoll() {
    if (mReturnPollTimer) {
        ctx().game().timer().killTimer(*mReturnPollTimer);
        mReturnPollTimer.reset();
    }
}

// The notice window.

void CampBossController::checkOpenNoticeView() {
    UI& ui = ctx().game().ui();
    // A missing notice time counts as 0, which is not in the future, so an open notice window is
    // closed.
    const int64_t notice = model(ctx()).getNoticeTime().value_or(0);
    if (notice > ctx().gameManager().getClientTime() && inSelfCampScene()) {
        if (!ui.isOpened(kNoticeView)) {
            ui.open(kNoticeView, hudRoot());
        }
    } else if (ui.isOpened(kNoticeView)) {
        ui.close(kNoticeView);
    }
}

// Model requests.

void CampBossController::onRequestRankDetail() { sendNetMsg(P::CS_CAMP_BOSS_DETAILED{}); }

void CampBossController::onRequestInspire() {
    const CampBossManager& m = model(ctx());
    // Needs both the info from the server and a positive time in it; otherwise the player gets a
    // text and no packet is sent.
    if (!m.hasInspireInfo() || m.getInspireInfo().time <= 0) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kNoInspireText));
        return;
    }
    P::CS_CAMP_BOSS_INSPIRE msg;
    // The cost sent back is the one the server last announced, not a figure worked out here.
    msg.set_cast(m.getInspireInfo().cast);
    sendNetMsg(msg);
}

void CampBossController::onOpenDetailView() { ctx().game().ui().open(kHurtRankView); }

void CampBossController::onOpenInspireView() { ctx().game().ui().open(kInspireView); }

// Packets.

void CampBossController::onStateMsg(const P::SC_CAMP_BOSS_STATE& msg) {
    const auto state = BossState(msg.state());
    mActivityLiving = state == BossState::LIVING;
    CampBossManager& m = model(ctx());
    // The state has to be stored before onStateChangeHandler runs, as that method takes it from
    // the model and not from the packet.
    m.setBossStateInfo(state, msg.end_time());
    std::vector<CampBossManager::DropBand> bands;
    for (const auto& kv : msg.drop_rate()) {
        bands.push_back({kv.key(), kv.value()});
    }
    m.parseProfitAdd(bands);
    // False marks a live change, so a finish received in the base forces the return button open.
    onStateChangeHandler(false);
}

void CampBossController::onCampRankMsg(const P::SC_CAMP_BOSS_CAMP_RANK& msg) {
    model(ctx()).updateCampHurtInfo(msg.camp_id(), msg.max_hp(), msg.loss_hp());
}

void CampBossController::onHurtRankMsg(const P::SC_CAMP_BOSS_HURT_RANK& msg) {
    model(ctx()).parseSimplePlayerHurtInfo(hurtRecords(msg.ranks()));
}

void CampBossController::onMyHurtRankMsg(const P::SC_CAMP_BOSS_MY_HURT_RANK& msg) {
    model(ctx()).parseMyHurtInfo(hurtRecord(msg.my()));
}

// Outside the own base a result only reaches the model.
void CampBossController::onResultMsg(const P::SC_CAMP_BOSS_RESULT& msg) {
    std::vector<PropsProtocol::pt_bag_props> awards(msg.awards().begin(), msg.awards().end());
    // Stored before a result window opens, so the window can find the figures in the model.
    model(ctx()).parseResultMsg(msg.res(), msg.camp_rank(), msg.use_time(), msg.award_rate(), msg.hurt(),
                                msg.hurt_rank(), std::move(awards));
    if (!inSelfCampScene()) {
        return;
    }
    // A result of 1 is the win; every other value opens the fail window.
    if (msg.res() == 1) {
        ctx().game().ui().open(kSuccessView);
    } else {
        ctx().game().ui().open(kFailView);
        checkShowReturnView(false);
    }
}

void CampBossController::onNoticeMsg(const P::SC_CAMP_BOSS_NOTICE& msg) {
    UI& ui = ctx().game().ui();
    if (!ui.isOpened(kWarmView)) {
        ui.open(kWarmView);
    } else if (msg.count() <= 0) {
        ui.close(kWarmView);
    }
    // Sent after the window has been opened, so a window that starts listening while it opens also
    // gets this first count.
    model(ctx()).dispatchEvent(E::MON_NOTIC, msg.end_time(), int64_t(msg.count()));
}

void CampBossController::onDetailedMsg(const P::SC_CAMP_BOSS_DETAILED& msg) {
    model(ctx()).parseRankDetailMsg(hurtRecords(msg.ranks()), msg.award_id());
}

void CampBossController::onInspireInfoMsg(const P::SC_CAMP_BOSS_INSPIRE_INFO& msg) {
    model(ctx()).parseInspireInfoMsg(msg.hurt_rate(), msg.cur_hurt_rate(), msg.time(), msg.cast());
}

void CampBossController::onInspireResultMsg(const P::SC_CAMP_BOSS_INSPIRE_RESULT& msg) {
    model(ctx()).setHurtRate(msg.hurt_rate());
    ctx().modules().get<InspireMessage>().show(InspireRecord{msg.name(), msg.hurt_rate(), msg.head_icon()});
}

void CampBossController::onPrepareMsg(const P::SC_CAMP_BOSS_PREPARE& msg) {
    // Must be set first, because checkOpenNoticeView compares the stored time with the client
    // clock.
    model(ctx()).setNoticeTime(msg.end_time());
    checkOpenNoticeView();
}
