/*
 * Runs what the boss modes share: scene entry and exit, boss areas, windows, auto-battle requests,
 * fight warnings and watched-boss alerts, with mode-specific work handed to the BossBaseManager
 * that BossUtil supplies. onEnterSceneSuccess drives it by comparing the new scene type with
 * mPreSceneType, and so switches the area, interaction and role listeners on or off. Scene
 * triggers are turned into boss area events, which this controller hears in turn and reports to
 * the server. The hub, gift and drop-show windows are held with lifetime tokens until they send
 * UI_CLOSE.
 */
#include "game/boss/BossController.h"

#include "BossProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/base/view/BaseViewT102.h"
#include "game/boss/BossConst.h"
#include "game/boss/BossEvents.h"
#include "game/boss/BossUtil.h"
#include "game/boss/view/IBossAllDropView.h"
#include "game/boss/view/IBossDropShowView.h"
#include "game/boss/view/IBossGiftView.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/common/CommonEvents.h"
#include "game/event/Event.h"
#include "game/fight/FightEvents.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/TriggerAreaSet.h"
#include "game/scene/vo/MonsterLivethingVo.h"
#include "game/tip/Alert.h"

namespace {

namespace FunctionId = ModuleOpenConst::FunctionId;

constexpr int64_t kHubLockedText = 70237;
constexpr int64_t kLevelSuppressedText = 70230;
constexpr int64_t kNoTriesText = 10929;
constexpr int64_t kWatchAlertText = 10803;
constexpr int64_t kWatchGoText = 1110;
constexpr std::string_view kHubView = "BossView";
constexpr std::string_view kGiftView = "BossGiftView";
constexpr std::string_view kAllDropView = "BossAllDropView";
constexpr std::string_view kDropShowView = "BossDropShowView";

// The functions whose HUD red points make the hub's.
constexpr int64_t kRedPointFunctions[] = {FunctionId::HeartBoss, FunctionId::SingleBoss, FunctionId::WorldBoss,
                                          FunctionId::TreasureBoss};

} // namespace

BossController::BossController(AppContext& ctx) : Controller(ctx) {
    init();
    ctx.modules().get<BossUtil>().init();
}

// The timers are this controller's: they go with it.
BossController::~BossController() {
    listenRole(false);
    // The manager may be destroyed before this controller; the token tells whether the raw pointer
    // can still be used.
    if (mBoss && !mBossToken.expired()) {
        mBoss->removeEventListener<&BossController::onOpenAllDropView>(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW,
                                                                       this);
        mBoss->removeEventListener<&BossController::onOpenDropShowView>(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW,
                                                                        this);
        mBoss->removeEventListener<&BossController::onRedPointChange>(BossManager::LocalEvent::RED_POINT_CHANGE, this);
    }
}

void BossController::listNotification() {
    addGlobalEventHandler<&BossController::onEnterSceneSuccess>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&BossController::onRequestOpenBoss>(Event::REQUEST_OPEN_BOSS);
    addGlobalEventHandler<&BossController::onRequestExitBossMap>(Event::REQUEST_EXIT_BOSS_MAP);
    addGlobalEventHandler<&BossController::onRequestEnterBossArea>(Event::REQUEST_ENTER_BOSS_AREA);
    addGlobalEventHandler<&BossController::onSceneTriggerEnter>(Event::SCENE_TRIGGER_ENTER);
    addGlobalEventHandler<&BossController::onSceneTriggerLeave>(Event::SCENE_TRIGGER_LEAVE);
    addGlobalEventHandler<&BossController::onRequestGiftView>(Event::REQUEST_BOSS_GIFTVIEW);
    addGlobalEventHandler<&BossController::onCommonExit>(Event::COMMON_EXIT);
    addGlobalEventHandler<&BossController::onRequestAutoFight>(Event::REQUEST_BOSS_AUTO_FIGHT);
    // Heard only in boss scenes: recorded now, switched on by the entry.
    registerEventListener<&BossController::onEnterBossArea>(Event::ENTER_BOSS_AREA);
    registerEventListener<&BossController::onLeaveBossArea>(Event::LEAVE_BOSS_AREA);
    registerEventListener<&BossController::onInteractiveThing>(Event::INTERACTIVE_THING);
    stopAllEventListener();
    BossManager& boss = ctx().modules().get<BossManager>();
    // These three subscriptions are separate from the boss-scene set above: they start here and
    // last until the destructor, whatever the scene.
    mBoss = &boss;
    mBossToken = boss.lifetimeToken();
    boss.addEventListener<&BossController::onOpenAllDropView>(BossManager::LocalEvent::OPEN_ALL_DROP_VIEW, this);
    boss.addEventListener<&BossController::onOpenDropShowView>(BossManager::LocalEvent::OPEN_DROP_SHOW_VIEW, this);
    boss.addEventListener<&BossController::onRedPointChange>(BossManager::LocalEvent::RED_POINT_CHANGE, this);
}

void BossController::registerMsgHandler() { addMsgListener<&BossController::onBossBelongUpdate>(); }

void BossController::onEnterSceneSuccess() {
    BossUtil& util = ctx().modules().get<BossUtil>();
    // An empty mPreSceneType marks the first scene since the start or a restart, so the data is
    // loaded on that entry and not on later ones.
    if (!mPreSceneType) {
        util.loadingData();
    }
    const SceneType current = ctx().modules().get<SceneManager>().getSceneType();
    const bool wasBoss = mPreSceneType && SceneTypeManager::isBossGameScene(*mPreSceneType);
    const bool isBoss = SceneTypeManager::isBossGameScene(current);
    // Going from one boss scene straight to another runs enterBossScene alone, with the earlier
    // type passed along; leaveBossScene runs when the new scene is not a boss scene.
    if (isBoss) {
        enterBossScene(current, mPreSceneType);
    } else if (wasBoss) {
        leaveBossScene(*mPreSceneType);
    }
    // Stored after the branches, because both of them need the type of the scene just left.
    mPreSceneType = current;
    if (!mWatchListRead) {
        mWatchListRead = true;
        ctx().modules().get<BossManager>().initBossBornWatch();
    }
    restartWatchTimer();
}

void BossController::enterBossScene(SceneType sceneType, std::optional<SceneType> pre) {
    mInBossScene = true;
    BossUtil& util = ctx().modules().get<BossUtil>();
    // Drops the manager's target, so that the next auto-battle request without a boss id picks one
    // afresh instead of following an old choice.
    if (BossBaseManager* manager = util.getCurManager()) {
        manager->setTargetBossTid(std::nullopt);
    }
    util.enterBoss(sceneType, pre);
    closeHub();
    // The area, interaction and own-role listeners, from a previous boss scene or anew.
    listenRole(false);
    stopAllEventListener();
    // Treasure boss scenes end here with both listener sets off: this controller then reports no
    // area crossings, takes no target from interaction, runs no fight check and does not resume
    // auto-battle on revival. mInBossScene is true all the same.
    if (ctx().modules().get<SceneTypeManager>().isInTreasureBossScene()) {
        return;
    }
    startAllEventListener();
    listenRole(true);
}

// Shared by leaveBossScene and restart. The role listener goes before the fight timer is stopped,
// so a later fight-state change cannot start the timer again.
void BossController::cleanUp() {
    listenRole(false);
    stopAllEventListener();
    dispatchGlobalEvent(Event::CLEAR_TRIGGER_INFO);
    stopFightCheck();
}

void BossController::leaveBossScene(SceneType sceneType) {
    mInBossScene = false;
    // A request still waiting holds the boss scene's id and position; left running, it would start
    // auto-battle after the player has gone.
    cancelDelayedAutoFight();
    cleanUp();
    BossUtil& util = ctx().modules().get<BossUtil>();
    util.exitBoss(sceneType);
    // The mode's window is opened again only on return to a normal scene, not when the player goes
    // on to some other special scene.
    if (ctx().modules().get<SceneTypeManager>().isInNormalScene()) {
        util.openFuncView(sceneType);
    }
    BossManager& boss = ctx().modules().get<BossManager>();
    // cleanUp has already switched off the area listener, so onLeaveBossArea will not hear a late
    // crossing; the area still recorded is left here instead.
    boss.leaveBossTidForTrigger(boss.getBossTidForTrigger());
}

void BossController::onGameRestartedHandler() { restart(); }

// Resetting mPreSceneType and mWatchListRead makes the next scene entry count as the first: it
// loads the data and reads the watch list again.
void BossController::restart() {
    cleanUp();
    cancelDelayedAutoFight();
    ctx().modules().get<BossManager>().reStart();
    mPreSceneType.reset();
    mWatchListRead = false;
    mInBossScene = false;
    mPendingAlert.reset();
    stopWatchTimer();
}

// Drops the old subscription before adding a new one, so calling it twice with true does not
// subscribe twice. The role is fetched anew each time, and mRole remembers which object was
// subscribed to; if its token has expired, that object is gone and must not be touched.
void BossController::listenRole(bool on) {
    if (mRole) {
        if (!mRoleToken.expired()) {
            mRole->removeEventListener<&BossController::onFightStateChange>(LivethingVoEvent::FIGHT_STATE_CHANGE, this);
            mRole->removeEventListener<&BossController::onRelived>(LivethingVoEvent::RELIVED, this);
        }
        mRole = nullptr;
    }
    if (!on) {
        return;
    }
    RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    mRole = &role;
    mRoleToken = role.lifetimeToken();
    role.addEventListener<&BossController::onFightStateChange>(LivethingVoEvent::FIGHT_STATE_CHANGE, this);
    role.addEventListener<&BossController::onRelived>(LivethingVoEvent::RELIVED, this);
}

// Reached through the ENTER_BOSS_AREA event, which is heard only while the boss-scene listeners
// are on. Besides telling the server, it informs the mode's manager and records the boss id that
// leaveBossScene later reads back.
void BossController::onEnterBossArea(const int64_t& bossTid) {
    if (BossBaseManager* manager = ctx().modules().get<BossUtil>().getCurManager()) {
        manager->enterBossTrigger(bossTid);
    }
    BossProtocol::CS_ENTER_BOSS_AREA msg;
    msg.set_boss_tid(bossTid);
    sendNetMsg(msg);
    ctx().modules().get<BossManager>().updateBossTidForTrigger(bossTid);
}

void BossController::onLeaveBossArea(const int64_t& bossTid) {
    BossProtocol::CS_ENTER_BOSS_AREA msg;
    // Leaving uses the same message as entering, with boss id 0 in place of a real one.
    msg.set_boss_tid(0);
    sendNetMsg(msg);
    ctx().modules().get<BossManager>().leaveBossTidForTrigger(bossTid);
    if (BossBaseManager* manager = ctx().modules().get<BossUtil>().getCurManager()) {
        manager->deleteBossHurt(bossTid);
    }
}

void BossController::onRequestOpenBoss(const SceneType& sceneType, const DynValue& params) {
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(FunctionId::Boss)) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kHubLockedText));
        return;
    }
    // An open hub is handed back as it is and only switches its tab.
    View* view = ctx().game().ui().open(kHubView);
    if (view == nullptr) {
        return;
    }
    // The close listener is added only when no open hub is held; a second request while the hub is
    // open would otherwise subscribe again.
    if (!mHub.isOpen()) {
        mHub = {view, view->lifetimeToken()};
        view->addEventListener<&BossController::onHubClose>(Event::UI_CLOSE, this);
    }
    // The wild lands' kind has no tab: the hub then shows no page.
    if (auto* hub = dynamic_cast<BaseFullScreenViewT*>(view)) {
        const std::optional<BossConst::BossType> tab = BossConst::bossTypeOfScene(sceneType);
        // The tab key is the number of the boss kind: SceneType::BossSelf maps to SINGLEBOSS, so
        // setTab receives 4. A scene type without a boss kind passes nullopt.
        hub->setTab(tab ? std::optional<int64_t>(int64_t(*tab)) : std::nullopt,
                    params.isNil() ? ViewArgs{} : ViewArgs::of(params));
    }
}

// The one place where mHub is emptied, whoever closes the window. BossUtil is told afterwards,
// when this controller no longer holds the hub.
void BossController::onHubClose(const ViewTargetRecord&) {
    if (mHub.isOpen()) {
        mHub.view->removeEventListener<&BossController::onHubClose>(Event::UI_CLOSE, this);
    }
    mHub = {};
    ctx().modules().get<BossUtil>().hubClosed();
}

void BossController::closeHub() {
    // Only asks the UI to close the window; the handle is released in onHubClose when UI_CLOSE
    // arrives.
    if (mHub.isOpen()) {
        ctx().game().ui().close(kHubView);
    }
}

void BossController::onRequestExitBossMap() { sendNetMsg(BossProtocol::CS_EXIT_BOSS_MAP{}); }

// Tells the server and nothing else: unlike onEnterBossArea, it leaves the mode's manager and the
// recorded trigger boss as they are.
void BossController::onRequestEnterBossArea(const int64_t& bossTid) {
    BossProtocol::CS_ENTER_BOSS_AREA msg;
    msg.set_boss_tid(bossTid);
    sendNetMsg(msg);
}

// A boss area of the scene layout: the boss features and the boss music hear its crossings.
void BossController::onSceneTriggerEnter(const SceneTriggerEvent& e) {
    // The first parameter of a boss area is its boss id. An area without parameters is skipped, as
    // front() on an empty list is undefined.
    if (e.kind == TriggerKind::BossArea && !e.params.empty()) {
        ctx().globalEvents().dispatchEvent(Event::ENTER_BOSS_AREA, e.params.front());
    }
}

void BossController::onSceneTriggerLeave(const SceneTriggerEvent& e) {
    if (e.kind == TriggerKind::BossArea && !e.params.empty()) {
        ctx().globalEvents().dispatchEvent(Event::LEAVE_BOSS_AREA, e.params.front());
    }
}

void BossController::onRequestGiftView(const GiftParams& params) {
    // An open gift window is kept and given the new parameters below; opening and subscribing
    // happen only when none is held.
    if (!mGift.isOpen()) {
        View* view = ctx().game().ui().open(kGiftView);
        if (view == nullptr) {
            return;
        }
        mGift = {view, view->lifetimeToken()};
        view->addEventListener<&BossController::onGiftClose>(Event::UI_CLOSE, this);
    }
    if (auto* gift = dynamic_cast<IBossGiftView*>(mGift.view)) {
        gift->updateView(params);
    }
}

void BossController::onGiftClose(const ViewTargetRecord&) {
    if (mGift.isOpen()) {
        mGift.view->removeEventListener<&BossController::onGiftClose>(Event::UI_CLOSE, this);
    }
    mGift = {};
}

void BossController::onCommonExit() {
    ctx().modules().get<BossUtil>().requestExithandler(ctx().modules().get<SceneManager>().getSceneType());
}

// Settles on a target, then starts auto-battle at once or after kAutoFightDelay. A positive
// bossTid wins; otherwise the manager's stored target is used, and if that is absent or 0, a boss
// is picked from the selected floor. The choice is stored in the manager, so the next request
// without an id finds it again.
void BossController::onRequestAutoFight(const std::optional<int64_t>& bossTid, const bool& isDelay) {
    BossBaseManager* manager = ctx().modules().get<BossUtil>().getCurManager();
    if (manager == nullptr) {
        return;
    }
    closeHub();
    if (bossTid && *bossTid > 0) {
        manager->setTargetBossTid(*bossTid);
    }
    if (manager->getTargetBossTid().value_or(0) == 0) {
        int64_t pick = 0;
        int64_t best = 0;
        // The first boss with no cooldown that is open and not level-limited ends the search.
        // Until one turns up, pick follows the shorter cooldown: with 300, 120 and 200 left and
        // none ready, it moves from the first boss to the second and stays there. An empty list
        // leaves pick at 0.
        for (const BossBaseVo* vo : manager->getBossListByFloor(manager->getSelectFloor())) {
            const int64_t tid = vo->getBossTid();
            const int64_t reliveTime = manager->getBossStateCd(tid);
            if (reliveTime == 0 && manager->isOpen(tid) && !manager->isLimitLv(tid)) {
                pick = tid;
                break;
            }
            if (best == 0 || reliveTime < best) {
                pick = tid;
                best = reliveTime;
            }
        }
        manager->setTargetBossTid(pick);
    }
    // Stays empty when there is no target or the manager has no record of it. START_AUTO_FIGHT is
    // dispatched even then, without a destination.
    std::optional<AutoFightVo> request;
    const int64_t target = manager->getTargetBossTid().value_or(0);
    if (target > 0) {
        if (const BossBaseVo* vo = manager->getBossBaseVo(target)) {
            AutoFightVo a;
            a.sceneTid = ctx().modules().get<SceneManager>().curSceneTid();
            a.monsterTid = target;
            a.isMeetFight = true;
            a.xPos = vo->getPos().x;
            // The request's y is the boss position's z, not its y.
            a.yPos = vo->getPos().z;
            request = a;
        }
    }
    // A new request replaces one still waiting, delayed or not, so at most one is pending.
    cancelDelayedAutoFight();
    if (!isDelay) {
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, request, std::optional<bool>{});
        return;
    }
    mDelayedRequest = request;
    mDelayTimer = ctx().game().timer().delayCallback(
        kAutoFightDelay,
        [](BossController& c) {
            // The timer has fired, so its handle is cleared before the dispatch; a handler that
            // makes a new request then finds no old timer to cancel.
            c.mDelayTimer = 0;
            const std::optional<AutoFightVo> req = std::move(c.mDelayedRequest);
            // Moving from an optional leaves it engaged, so it has to be reset explicitly.
            c.mDelayedRequest.reset();
            c.dispatchGlobalEvent(Event::START_AUTO_FIGHT, req, std::optional<bool>{});
        },
        this);
}

void BossController::cancelDelayedAutoFight() {
    ctx().game().timer().stopDelayCallback(mDelayTimer);
    mDelayTimer = 0;
    mDelayedRequest.reset();
}

// Makes the monster the player has selected the target of later auto-battle requests. In devil
// square and demons scenes, interaction leaves the target alone.
void BossController::onInteractiveThing() {
    const SceneTypeManager& types = ctx().modules().get<SceneTypeManager>();
    if (types.isInDevilSquareScene() || types.isInDemonsScene()) {
        return;
    }
    BossBaseManager* manager = ctx().modules().get<BossUtil>().getCurManager();
    const Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    if (manager && target && target->isMonster()) {
        manager->setTargetBossTid(target->getVo().getTid());
    }
}

// Runs the warning timer while the own role is fighting and not assisting. The zero test keeps
// repeated state events from starting a second timer, whose handle would overwrite the first.
void BossController::onFightStateChange() {
    const RoleBaseVo& role = ctx().modules().get<RoleManager>().getRoleBaseVo();
    if (role.isInFightState() && !ctx().modules().get<CampAssistManager>().isAssistState()) {
        if (mFightTimer == 0) {
            mFightTimer = ctx().game().timer().addTimer(
                kFightCheckPeriod, [](BossController& c) { c.fightCheckTick(); }, this);
        }
    } else {
        stopFightCheck();
    }
}

void BossController::stopFightCheck() {
    ctx().game().timer().killTimer(mFightTimer);
    mFightTimer = 0;
}

void BossController::fightCheckTick() {
    const BossBaseManager* manager = ctx().modules().get<BossUtil>().getCurManager();
    // The check goes on only while both limits apply to the mode. Otherwise it ends itself, and a
    // later fight-state change can start it again.
    if (manager == nullptr || !manager->isLimitWeak() || !manager->isLimitLv(std::nullopt)) {
        stopFightCheck();
        return;
    }
    const Livething* target = ctx().modules().get<SceneManager>().getSelectTarget();
    // With no monster selected, only this tick is skipped; the timer keeps running, because the
    // player may select one before the next.
    if (target == nullptr || !target->isMonster()) {
        return;
    }
    const int64_t tid = target->getVo().getTid();
    // Read again on each tick, since assisting may have begun after the timer was started. The two
    // warnings are independent, so one tick can show both.
    const bool assisting = ctx().modules().get<CampAssistManager>().isAssistState();
    Message& message = ctx().modules().get<Message>();
    if (manager->isLimitLv(tid) && !assisting) {
        // The text is given the level offset, 100, as its argument.
        message.show(LanguageUtil::getLanguage(kLevelSuppressedText, BossConst::BOSSHOME_OFFSET_LEVEL));
    }
    if (!manager->isCanAttack(tid) && manager->isLimitWeak() && !assisting) {
        message.show(LanguageUtil::getLanguage(kNoTriesText));
    }
}

void BossController::onRelived() {
    if (mInBossScene) {
        // Carries no destination, so an earlier boss request is not repeated, and sets the second
        // argument to false where onRequestAutoFight leaves it empty.
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::optional<AutoFightVo>{}, std::optional<bool>{false});
    }
}

void BossController::stopWatchTimer() {
    ctx().game().timer().killTimer(mWatchTimer);
    mWatchTimer = 0;
}

// Called on every scene entry, so the period counts from the latest one. The old timer is stopped
// first, which also keeps alerts off in a scene that returns early below.
void BossController::restartWatchTimer() {
    stopWatchTimer();
    const SceneManager& scene = ctx().modules().get<SceneManager>();
    // No scene record yet, or a scene without alerts.
    if (scene.curSceneTid() == 0 || BossConst::isNoneWatchSceneType(scene.getSceneType())) {
        return;
    }
    mWatchTimer = ctx().game().timer().addTimer(
        kWatchPeriod, [](BossController& c) { c.watchTick(); }, this);
}

// Offers at most one watched boss per tick. A candidate held back by an open alert is tried first,
// and the manager is not asked for another until it has been dealt with.
void BossController::watchTick() {
    std::optional<BossManager::WatchCandidate> candidate;
    if (mPendingAlert) {
        candidate = mPendingAlert;
        mPendingAlert.reset();
    } else {
        candidate = ctx().modules().get<BossManager>().updateLastBornWatchInfo();
    }
    if (!candidate) {
        return;
    }
    if (ctx().modules().get<Alert>().isShown()) {
        mPendingAlert = candidate;
        return;
    }
    // Marked only now: a candidate that is still waiting behind another alert has not been counted
    // as announced.
    ctx().modules().get<BossManager>().setHadBornWatchTip(candidate->id);
    showWatchAlert(*candidate);
}

void BossController::showWatchAlert(const BossManager::WatchCandidate& candidate) {
    BossManager& boss = ctx().modules().get<BossManager>();
    const std::optional<std::string> sceneName = boss.getSceneName(candidate.id, candidate.bossType);
    const std::optional<std::string> bossName = boss.getBossName(candidate.id);
    // With a revival time of 1000 and a client time of 940, the text announces 60. A candidate
    // that waited until its revival time had come is dropped, since there is nothing left to count
    // down.
    const int64_t remaining = candidate.reliveTime - ctx().gameManager().getClientTime();
    if (remaining <= 0) {
        return;
    }
    int64_t function = 0;
    // Despite its name, bossType holds a scene type number, not a BossConst::BossType; the
    // callback below casts it back to SceneType. Kinds other than these two raise no alert.
    if (candidate.bossType == int(SceneType::WorldBoss)) {
        function = FunctionId::WorldBoss;
    } else if (candidate.bossType == int(SceneType::DevilSquare_Minion)) {
        function = FunctionId::DevilSquare;
    } else {
        return;
    }
    if (!ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(function)) {
        return;
    }
    AlertData data;
    data.type = 2;
    data.content = LanguageUtil::getLanguage(kWatchAlertText, bossName.value_or(""),
                                             TimeUtil::secondChineseTime1(remaining), sceneName.value_or(""));
    data.yesLabel = LanguageUtil::getLanguage(kWatchGoText);
    data.sender = this;
    // Copied by value, because the callback runs after this method has returned and the candidate
    // reference may no longer be valid.
    const int64_t id = candidate.id;
    const int modeKey = candidate.bossType;
    // The wild lands keep the base's startBoss, which does nothing: there the alert only closes.
    data.yesCallback = [this, id, modeKey] {
        // The manager is looked up when the player confirms, not when the alert is built, and a
        // missing one is ignored.
        if (BossBaseManager* manager = ctx().modules().get<BossUtil>().getManager(SceneType(modeKey))) {
            manager->startBoss(id);
        }
    };
    ctx().modules().get<Alert>().show(std::move(data));
}

void BossController::onOpenAllDropView(const OpenAllDropArgs& args) {
    View* view = ctx().game().ui().open(kAllDropView);
    // A failed open needs no check of its own: dynamic_cast turns a null view into null, so both
    // blocks are skipped. The window is not held, and its data is set before its tab.
    if (auto* drops = dynamic_cast<IBossAllDropView*>(view)) {
        drops->setBassData(args.record, args.kind, args.tab);
    }
    if (auto* tabs = dynamic_cast<BaseViewT102*>(view)) {
        // Without a requested tab the window opens on Best, key 1.
        tabs->setTab(int64_t(args.tab.value_or(BossConst::BossDropTabType::Best)));
    }
}

void BossController::onOpenDropShowView() {
    // An open window is left as it is, without the refresh that a repeated gift request brings.
    if (mDropShow.isOpen()) {
        return;
    }
    View* view = ctx().game().ui().open(kDropShowView);
    if (view == nullptr) {
        return;
    }
    mDropShow = {view, view->lifetimeToken()};
    view->addEventListener<&BossController::onDropShowClose>(Event::UI_CLOSE, this);
    if (auto* list = dynamic_cast<IBossDropShowView*>(view)) {
        list->updateView();
    }
}

void BossController::onDropShowClose(const ViewTargetRecord&) {
    if (mDropShow.isOpen()) {
        mDropShow.view->removeEventListener<&BossController::onDropShowClose>(Event::UI_CLOSE, this);
    }
    mDropShow = {};
}

// The hub's red point is lit if at least one listed function has its own red point and is also
// open. A point on a locked function does not count, as the player could not reach it.
void BossController::onRedPointChange() {
    const ModulesDefine& m = ctx().modules();
    const MainMenuManager& menu = m.get<MainMenuManager>();
    const ModuleOpenManager& open = m.get<ModuleOpenManager>();
    bool red = false;
    for (int64_t function : kRedPointFunctions) {
        if (menu.getMainMenuRedPointState(function) && open.getIsModuleOpenByTid(function)) {
            red = true;
            break;
        }
    }
    // The menu is written only when the result differs from the last one, which avoids repeating
    // the same state on each event.
    if (mLastRedPoint == red) {
        return;
    }
    mLastRedPoint = red;
    m.get<MainMenuManager>().setMainMenuRedPointState(FunctionId::Boss, red);
}

void BossController::onBossBelongUpdate(const BossProtocol::SC_BOSS_BELONG_UPDATE& msg) {
    LivethingVo* vo = ctx().modules().get<SceneManager>().getLivethingVoByID(msg.boss_id(), LivethingConst::Monster);
    // The update may name a boss that has no object in this scene; the lookup's null passes
    // through the cast and the message is dropped.
    if (auto* monster = dynamic_cast<MonsterLivethingVo*>(vo)) {
        monster->setDropBelong(msg.boss_belong());
    }
}
