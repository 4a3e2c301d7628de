/*
 * Connects the trial tower's windows, its packets and the scene. Window requests arrive as
 * TowersManager events and leave as packets; replies are parsed into that model. A run starts in
 * enterScene, is held by a countdown that locks the role, and ends with a report that opens the
 * settlement window. mComplete carries the run's stage: empty outside a run or once the settlement
 * was handled, false while fighting, true between the report and the settlement. Listeners needed
 * only during a run are guarded by flags, so they are added once and removed on the way out.
 */
#include "game/dup/tower/TowersController.h"

#include <cmath>

#include "TowerProtocol.pb.h"
#include "DupProtocol.pb.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/LogUtil.h"
#include "core/utils/MathUtil.h"
#include "game/common/CommonEvents.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersActivityManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/tower/view/TowerOddDescView.h"
#include "game/dup/tower/view/TowerOddStarWarmingView.h"
#include "game/duplicate/consts/DupConst.h"
#include "game/duplicate/model/DupTypeManager.h"
#include "game/event/Event.h"
#include "game/fight/FightEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/guide/ExitParams.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/plot/PlotController.h"
#include "game/plot/model/PlotManager.h"
#include "game/rank/RankConst.h"
#include "game/rank/RankEvents.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/shop/ShopConst.h"
#include "game/shop/ShopEvents.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskManager.h"
#include "game/tip/Alert.h"

namespace {

namespace TowerP = TowerProtocol;
using LE = TowersManager::LocalEvent;

TowersManager& towers(AppContext& ctx) { return ctx.modules().get<TowersManager>(); }

void toast(AppContext& ctx, int64_t text) { ctx.modules().get<Message>().show(LanguageUtil::getLanguage(text)); }

} // namespace

// A pending settlement delay has this controller as its target, so it is cancelled before the
// controller goes.
TowersController::~TowersController() { cancelCompleteTimer(); }

int64_t TowersController::facingAngle(double x, double y, double z) {
    std::optional<double> angle = ExtendMath::get_angle_by_two_vector(Vector3Const::FORWARD, engine::Vector3{x, y, z});
    if (!angle) {
        return 0;
    }
    double a = std::fmod(*angle, 360.0);
    if (a < 0) {
        a += 360.0;
    }
    return int64_t(std::ceil(a));
}

// Run-specific events such as the countdown and the end of picking up are not subscribed here;
// enterScene adds them when a tower run begins.
void TowersController::listNotification() {
    addGlobalEventHandler<&TowersController::onEnterSceneHandler>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&TowersController::enterScene>(Event::DUP_SCENE_ENTER);
    addGlobalEventHandler<&TowersController::exitScene>(Event::DUP_SCENE_EXIT);
    addGlobalEventHandler<&TowersController::onReopenViewHandler>(Event::DUP_SCENE_EXIT_OPEN_VIEW);
    addGlobalEventHandler<&TowersController::onLeaveSceneHandler>(Event::LEAVE_SCENE);
    addGlobalEventHandler<&TowersController::requestExithandler>(Event::COMMON_EXIT);
    addGlobalEventHandler<&TowersController::onShopUpdate>(Event::SHOP_ITEM_UPDATE);
    addGlobalEventHandler<&TowersController::onShopUpdate>(Event::ALL_SHOP_ITEM_UPDATE);

    auto& m = ctx().modules();
    TowersManager& model = m.get<TowersManager>();
    model.addEventListener<&TowersController::onRequestList>(LE::CS_REQUEST_LIST, this);
    model.addEventListener<&TowersController::onRequestEnterHandler>(LE::CS_REQUEST_ENTER, this);
    model.addEventListener<&TowersController::onRequestExit>(LE::CS_REQUEST_EIXT, this);
    model.addEventListener<&TowersController::onRequestReplay>(LE::CS_REQUEST_REPLAY, this);
    model.addEventListener<&TowersController::onRequestNext>(LE::CS_REQUEST_NEXT, this);
    model.addEventListener<&TowersController::onOpenAttView>(LE::OPEN_ATT_VIEW, this);
    model.addEventListener<&TowersController::onRequestLevUpHander>(LE::ATT_LEV_UP, this);
    model.addEventListener<&TowersController::onRequestDayAward>(LE::CS_REQUEST_DAY_AWARD, this);
    model.addEventListener<&TowersController::onOpenDayAwardView>(LE::OPEN_DAY_AWARD_VIEW, this);
    model.addEventListener<&TowersController::onShowOddStarDescViewHandler>(LE::OPEN_STAR_WARM_VIEW, this);
    model.addEventListener<&TowersController::onOpenDayView>(LE::OPEN_DAY_VIEW, this);
    m.get<TowerShopRedPointManager>().addEventListener<&TowersController::onRedPointChange>(
        TowerShopRedPointManager::LocalEvent::RED_POINT_CHANGE, this);
    // The towers activity's reward counts in the tower's point; heard first, before any window.
    m.get<TowersActivityManager>().addEventListener<&TowersController::onRedPointChange>(
        TowersActivityManager::LocalEvent::DATA_UPDATE, this);
    // The role's fighting strength is followed because a change of it makes the tower's red point
    // be computed again.
    m.get<RoleManager>().getRoleBaseVo().addEventListener<&TowersController::onFightChange>(
        LivethingVoEvent::FIGHT_CHANGE, this);
}

// Each call names just the handler, whose parameter type tells which packet it receives.
void TowersController::registerMsgHandler() {
    addMsgListener<&TowersController::onTowerListHandler>();
    addMsgListener<&TowersController::onTowerUpdateHandler>();
    addMsgListener<&TowersController::onTowerTraceHandler>();
    addMsgListener<&TowersController::onResMissionCompleteHandler>();
    addMsgListener<&TowersController::onTowerAttrUpdateHandler>();
    addMsgListener<&TowersController::onTowerStarUpdateHandler>();
    addMsgListener<&TowersController::onTowerRankAwardHandler>();
}

// Emptying mPreSceneType makes the next scene entry request the tower list again. The role is
// unlocked only if this controller holds it, so a lock taken elsewhere is not released from here.
void TowersController::onGameRestartedHandler() {
    mPreSceneType.reset();
    mComplete.reset();
    cancelCompleteTimer();
    if (mHoldsRole) {
        mHoldsRole = false;
        ctx().modules().get<RoleManager>().unlock();
    }
    towers(ctx()).reStart();
}

bool TowersController::inTowerDup() const { return ctx().modules().get<DupTypeManager>().isInTowerDup(); }

// An id of 0 means that no delay is pending, which makes repeated calls harmless.
void TowersController::cancelCompleteTimer() {
    if (mCompleteTimer != 0) {
        ctx().game().timer().killTimer(mCompleteTimer);
        mCompleteTimer = 0;
    }
}

// Requests of the views.

void TowersController::onEnterSceneHandler() {
    // An empty previous scene type marks the first entry since start or restart, so the list
    // request and the shop setup run once and not at each change of scene.
    if (!mPreSceneType) {
        towers(ctx()).dispatchEvent(LE::CS_REQUEST_LIST);
        ctx().modules().get<TowerShopRedPointManager>().initShopItemData();
    }
    mPreSceneType = ctx().modules().get<SceneManager>().getSceneType();
}

void TowersController::onRequestList() { sendNetMsg(TowerP::CS_DUP_TOWER()); }

// Checks the selected floor before applying. With a highest floor of 4, floor 5 may be entered and
// floor 6 is refused; a floor that already has three stars is refused too. No selection sends
// nothing.
void TowersController::onRequestEnterHandler() {
    TowersManager& model = towers(ctx());
    const TowerVo* floor = model.getFloorData();
    if (!floor) {
        return;
    }
    if (floor->getFloor() > model.getMaxFloor() + 1) {
        toast(ctx(), 11308);
        return;
    }
    if (model.getStarNum(floor->getFloor()) >= 3) {
        toast(ctx(), 11309);
        return;
    }
    DupProtocol::CS_DUP_APPLY out;
    out.set_dup_id(floor->getDupID());
    sendNetMsg(out);
}

void TowersController::sendExit() { sendNetMsg(DupProtocol::CS_DUP_EXIT()); }

// Leaves without asking, unlike requestExithandler, which puts a confirmation in front of the same
// packet.
void TowersController::onRequestExit() {
    if (inTowerDup()) {
        sendExit();
    }
}

void TowersController::onRequestReplay() { sendNetMsg(TowerP::CS_DUP_RETRY()); }

void TowersController::onRequestNext() {
    // Remembered until the next countdown, where enterSceneOddTime uses it to show the next-floor
    // notice in place of the ordinary countdown window.
    mNextFloor = true;
    const engine::Vector3 dir = ctx().modules().get<RoleProxy>().getDirection();
    TowerP::CS_DUP_NEXT out;
    out.set_role_angle(facingAngle(dir.x, dir.y, dir.z));
    // The boss angle was measured when the floor's report arrived, while the role's direction is
    // read at this moment.
    out.set_boss_angle(int64_t(std::ceil(mBossAngle)));
    sendNetMsg(out);
}

void TowersController::onOpenAttView() {
    if (!ctx().game().ui().isOpened(kAttView)) {
        ctx().game().ui().open(kAttView);
    }
}

void TowersController::onRequestLevUpHander() {
    TowersManager& model = towers(ctx());
    const auto& shop = model.getAttShopArr();
    const int64_t at = model.getAttSelect();
    // The selection counts from 1, so with five entries 1 to 5 are accepted and 5 reads index 4; 0
    // and 6 end here.
    if (at < 1 || at > int64_t(shop.size())) {
        return;
    }
    const TowerAttVo& vo = *shop[size_t(at - 1)];
    // Needing exactly as many stars as the role has is enough: at 10 stars a cost of 10 passes and
    // 11 gives the message.
    if (vo.getNeedStar() > model.getCurStar()) {
        toast(ctx(), 11310);
        return;
    }
    TowerP::CS_DUP_TOWER_ATTR_LV_UP out;
    out.set_attr_key(vo.getAttKey());
    out.set_level(vo.getLevel());
    sendNetMsg(out);
}

void TowersController::onRequestDayAward() { sendNetMsg(TowerP::CS_DUP_TOWER_RANK_AWARD()); }

void TowersController::onOpenDayAwardView() {
    dispatchGlobalEvent(Event::OPEN_RANK_AWARD_VIEW, RankAwardRequest{RankConst::RANK_TYPE_TOWER, true});
}

void TowersController::onOpenDayView() { log_info("tower: the daily award preview has no window"); }

// Reuses the window if it is already open and opens it otherwise, so a new request replaces the
// running notice's time and end action. Outside a dungeon scene the request is dropped.
void TowersController::onShowOddStarDescViewHandler(const OddTimeRequest& request) {
    if (!ctx().modules().get<SceneTypeManager>().isInDuplicateScene()) {
        return;
    }
    UI& ui = ctx().game().ui();
    auto* view = dynamic_cast<TowerOddStarWarmingView*>(ui.getOpenedUI(kStarWarmingView));
    if (!view) {
        view = dynamic_cast<TowerOddStarWarmingView*>(ui.open(kStarWarmingView));
    }
    if (view) {
        view->showNotifi(request.oddTime, request.finishCB);
    }
}

// Both shop events end here, and updates of other shops are ignored.
void TowersController::onShopUpdate(int shopType) {
    if (shopType == ShopConst::ShopType::TOWER) {
        towers(ctx()).redPointTower();
    }
}

void TowersController::onFightChange(const FightChangeRecord&) { towers(ctx()).redPointTower(); }

void TowersController::onRedPointChange() { towers(ctx()).redPointTower(); }

// A floor run.

void TowersController::enterScene(const std::optional<int>&) {
    if (!inTowerDup()) {
        return;
    }
    dispatchGlobalEvent(Event::CLOSE_TOWER_VIEW);
    if (!mHearingPickUp) {
        addGlobalEventHandler<&TowersController::onOpenCompleteViewHandler>(Event::REQUEST_PICK_UP_FINISH);
        mHearingPickUp = true;
    }
    // A countdown put off in an earlier run must not start in this one.
    mDeferredCountdown.reset();
    mComplete = false;
    if (!mHearingCountdown) {
        addGlobalEventHandler<&TowersController::enterSceneOddTime>(Event::DUP_CD_TIME);
        mHearingCountdown = true;
    }
    // The story is requested only while its task is in the Revice state and no floor has been
    // passed. While it plays, enterSceneOddTime puts the countdown aside, and onPlotPlayEndHandler
    // picks it up afterwards.
    auto& m = ctx().modules();
    const PlotActiveVo* plot = m.get<PlotManager>().getPlotActiveVo(TowerConst::PLOT_ID);
    const TaskVo* task = plot ? m.get<TaskManager>().getTaskById(plot->getTaskId()) : nullptr;
    if (task && task->getState() == TaskConst::TaskState::Revice && towers(ctx()).getMaxFloor() == 0) {
        if (!mHearingPlotEnd) {
            addGlobalEventHandler<&TowersController::onPlotPlayEndHandler>(Event::PLOT_PLAY_END);
            mHearingPlotEnd = true;
        }
        dispatchGlobalEvent(Event::REQUEST_PLOT_PLAY, TowerConst::PLOT_ID);
    }
}

// Ends of other stories are ignored and keep the listener in place. For the tower's own story the
// listener is removed, and a countdown that was put off now starts.
void TowersController::onPlotPlayEndHandler(const PlotPlayEndRecord& end) {
    if (end.plotId != TowerConst::PLOT_ID) {
        return;
    }
    removeGlobalEventHandler<&TowersController::onPlotPlayEndHandler>(Event::PLOT_PLAY_END);
    mHearingPlotEnd = false;
    if (mDeferredCountdown && *mDeferredCountdown > 0) {
        const int64_t seconds = *mDeferredCountdown;
        // Cleared before the call, because enterSceneOddTime stores the value again if a story is
        // still playing; clearing afterwards would lose it.
        mDeferredCountdown.reset();
        enterSceneOddTime(seconds);
    }
}

// Counterpart of the lock in enterSceneOddTime. The flag and the lock change together, so that
// leaving the scene or restarting knows whether there is still something to release.
void TowersController::releaseRole() {
    mHoldsRole = false;
    ctx().modules().get<RoleManager>().unlock();
}

// Starts the wait before a floor's fight. It chooses between the next-floor notice and the
// hub-wide countdown window, hands over an end action, then stops all activity of the role and
// locks it. The end action releases the role before it starts auto fight; the ordinary countdown
// also opens the battle start window in between.
void TowersController::enterSceneOddTime(int64_t seconds) {
    if (ctx().modules().get<PlotController>().isPlaying()) {
        mDeferredCountdown = seconds;
        return;
    }
    if (mNextFloor) {
        // Used up here, so a later countdown without a new next-floor request takes the ordinary
        // branch.
        mNextFloor = false;
        UI& ui = ctx().game().ui();
        auto* view = dynamic_cast<TowerOddDescView*>(ui.getOpenedUI(kOddDescView));
        if (!view) {
            view = dynamic_cast<TowerOddDescView*>(ui.open(kOddDescView));
        }
        if (view) {
            OwnerCallBack finish(
                [](TowersController& c) {
                    c.releaseRole();
                    c.dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, true);
                },
                this);
            view->showNotifi(seconds, std::move(finish));
        }
    } else {
        OwnerCallBack finish(
            [](TowersController& c) {
                c.releaseRole();
                c.ctx().game().ui().open(kStartBattleView);
                c.dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, true);
            },
            this);
        dispatchGlobalEvent(Event::DUP_ODD_TIME_VIEW, OddTimeRequest{seconds, std::move(finish)});
    }
    // Repeated here besides enterScene, so that a countdown also clears the finished state of the
    // floor before; otherwise onTowerTraceHandler would go on ignoring trace packets.
    mComplete = false;
    dispatchGlobalEvent(Event::STOP_FIGHT);
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    auto& m = ctx().modules();
    // Path finding and movement are stopped before the lock, so that the role stands still during
    // the wait.
    m.get<FindPathManager>().cancelAutoPath();
    m.get<RoleProxy>().stopMove();
    m.get<RoleManager>().lock(-1);
    mHoldsRole = true;
}

// Reached from the end of picking up, from the delay, or directly after a failure. Only a reported
// and not yet handled result passes, so whichever trigger comes first opens the window and a later
// one does nothing.
void TowersController::onOpenCompleteViewHandler() {
    if (mComplete != true) {
        return;
    }
    // Emptied before the window opens, which is what makes the second trigger return early.
    mComplete.reset();
    cancelCompleteTimer();
    if (inTowerDup()) {
        ctx().game().ui().open(kCompleteView);
    }
}

void TowersController::requestExithandler() {
    if (!inTowerDup()) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(11483);
    data.sender = this;
    data.yesCallback = [this] {
        // Asked again on confirmation, because the run may have ended while the question was on
        // screen.
        if (inTowerDup()) {
            sendExit();
        }
    };
    ctx().modules().get<Alert>().show(std::move(data));
}

// Clears what belongs to the tower scene: the settlement delay, its windows, the pick-up listener
// and a lock still held. It returns early when the scene is not a tower scene.
void TowersController::onLeaveSceneHandler() {
    if (!ctx().modules().get<SceneTypeManager>().isTowerScene()) {
        return;
    }
    cancelCompleteTimer();
    UI& ui = ctx().game().ui();
    for (std::string_view name : {kCompleteView, kStarWarmingView, kOddDescView}) {
        if (ui.isOpened(name)) {
            ui.close(name);
        }
    }
    if (mHearingPickUp) {
        removeGlobalEventHandler<&TowersController::onOpenCompleteViewHandler>(Event::REQUEST_PICK_UP_FINISH);
        mHearingPickUp = false;
    }
    // The countdown window or the next-floor notice closed without its end action.
    if (mHoldsRole) {
        releaseRole();
    }
}

void TowersController::exitScene(const std::optional<int>&) {
    if (!inTowerDup()) {
        return;
    }
    mDeferredCountdown.reset();
    mComplete.reset();
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    // The flag mirrors the subscription, so enterScene can add the listener again for the next run
    // without doubling it.
    if (mHearingCountdown) {
        removeGlobalEventHandler<&TowersController::enterSceneOddTime>(Event::DUP_CD_TIME);
        mHearingCountdown = false;
    }
    towers(ctx()).cleanSceneInfo();
}

// After a tower run the hub is opened again on the tower tab, but only once the player is back in
// a normal scene. An empty type or another dungeon's type does nothing.
void TowersController::onReopenViewHandler(const std::optional<int>& dupType) {
    if (dupType == int(DupConst::DupType::Tower) && ctx().modules().get<SceneTypeManager>().isInNormalScene()) {
        TabRequest request;
        request.tabType = TowerConst::TabType::Towers.type;
        dispatchGlobalEvent(Event::OPEN_TOWER_VIEW, std::optional<TabRequest>(request));
    }
}

// Packets.

void TowersController::onTowerListHandler(const TowerP::SC_DUP_TOWER& msg) {
    towers(ctx()).parseTowerInfoListMsg(msg.history_star(), msg.cur_star(), msg.max_floor(), msg.list(), msg.fight(),
                                        msg.attr_list());
}

void TowersController::onTowerUpdateHandler(const TowerP::SC_DUP_TOWER_UPDATE& msg) {
    towers(ctx()).parseTowerInfoMsg(msg.history_star(), msg.cur_star(), msg.max_floor(), msg.info());
}

void TowersController::onTowerTraceHandler(const TowerP::SC_DUP_TOWER_TRACE& msg) {
    if (mComplete == true) {
        return; // the panel keeps the finished state
    }
    towers(ctx()).parseTowerTraceMsg(msg.end_time(), msg.floor(), msg.star_count(), msg.star_time());
    ExitParams params;
    // The exit display receives the time left, not the end time: an end of 1000 at client time 940
    // gives 60.
    params.time = msg.end_time() - ctx().gameManager().getClientTime();
    dispatchGlobalEvent(Event::COMMON_EXIT_INFO, std::optional<ExitParams>(std::move(params)));
}

void TowersController::onResMissionCompleteHandler(const TowerP::SC_DUP_TOWER_REPORT& msg) {
    mBossAngle = 0;
    // Set before anything else can open the settlement, since onOpenCompleteViewHandler accepts
    // only this state, also in the direct call made on failure.
    mComplete = true;
    const auto& monsters =
        ctx().modules().get<SceneManager>().getSceneObjectDic(LivethingConst::LivethingType::Monster);
    // Takes the first monster in the scene's collection as the boss. With no monster there the
    // angle stays 0, the value set above.
    if (!monsters.empty() && monsters.begin()->second) {
        const engine::Vector3& dir = monsters.begin()->second->getDirection();
        mBossAngle = double(facingAngle(dir.x, dir.y, dir.z));
    }
    towers(ctx()).parseTowerCompleteMsg(msg.history_star(), msg.list(), msg.awards(), msg.res());
    UI& ui = ctx().game().ui();
    if (ui.isOpened(kStarWarmingView)) {
        ui.close(kStarWarmingView);
    }
    // A failed run shows its settlement at once. Any other result waits for the end of picking up,
    // or for kCompleteDelay if that event does not come first.
    if (msg.res() == TowerConst::CompleteStatue::Fail) {
        onOpenCompleteViewHandler();
        return;
    }
    // A second report replaces the pending delay, so no more than one is running.
    cancelCompleteTimer();
    mCompleteTimer = ctx().game().timer().delayCallback(
        kCompleteDelay,
        [](TowersController& c) {
            // The delay has already fired, so its id is cleared first and cancelCompleteTimer does
            // not try to kill it.
            c.mCompleteTimer = 0;
            c.onOpenCompleteViewHandler();
        },
        this);
}

void TowersController::onTowerAttrUpdateHandler(const TowerP::SC_DUP_TOWER_ATTR_UPDATE& msg) {
    towers(ctx()).parseTowerAttrUpdataMsg(msg.fight(), msg.attr());
}

void TowersController::onTowerStarUpdateHandler(const TowerP::SC_DUP_TOWER_STAR_UPDATE& msg) {
    towers(ctx()).setCurStar(msg.cur_star());
}

void TowersController::onTowerRankAwardHandler(const TowerP::SC_DUP_TOWER_RANK_AWARD& msg) {
    towers(ctx()).parseTowerDayAwardMsg(msg.state());
}
