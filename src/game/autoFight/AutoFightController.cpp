/*
 * Turns a start request into a running strategy. startAutoFight first stops whatever ran, then
 * either calls realStart at once or travels to the requested point; realStart is also reached from
 * the arrival callback, from a successful meeting check and from ROLE_CAN_MOVE. realStart picks
 * the strategy from the scene flags and drives it by a timer until stopAutoFight. The requests
 * share mAutoFightVo, mFindVo and mTarget, and mGeneration tells a callback of the current request
 * from one of a stopped request.
 */
#include "game/autoFight/AutoFightController.h"

#include <cmath>

#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/role/AutoFightEvents.h"
#include "game/autoFight/ctrls/AsynOneVsOneAutoFightCtrl.h"
#include "game/autoFight/ctrls/AutoFightBaseCtrl.h"
#include "game/autoFight/ctrls/BossAutoFightCtrl.h"
#include "game/autoFight/ctrls/CampWarAutoFightCtr.h"
#include "game/autoFight/ctrls/SingleBossAutoFightCtrl.h"
#include "game/autoFight/ctrls/OneVsManyAutoFightCtrl.h"
#include "game/autoFight/ctrls/ThreeVsThreeAutoFightCtrl.h"
#include "game/autoFight/ctrls/TitanDupAutoFightCtrl.h"
#include "game/autoFight/ctrls/XuanwoDupAutoFightCtrl.h"
#include "game/role/model/AutoFightManager.h"
#include "game/fight/model/CounterAttackManager.h"
#include "game/fight/model/WatchBattleManager.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/npc/NpcInteractiveManager.h"
#include "game/oneVsMany/OneVsManyController.h"
#include "game/plot/PlotController.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/scene/vo/LivethingVo.h"

AutoFightController::AutoFightController(AppContext& ctx) : Controller(ctx) {}

AutoFightController::~AutoFightController() = default;

void AutoFightController::listNotification() {
    addGlobalEventHandler<&AutoFightController::onEnterWorldCompServer>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&AutoFightController::onLeaveScene>(Event::LEAVE_SCENE);
}

// Start and stop are listened to only once the world has been entered. A cancelled path ends the
// meeting checks but not a strategy that already runs.
void AutoFightController::onEnterWorldCompServer() {
    // The same registration twice is one listener.
    addGlobalEventHandler<&AutoFightController::onStartAutoFight>(Event::START_AUTO_FIGHT);
    addGlobalEventHandler<&AutoFightController::stopAutoFight>(Event::STOP_AUTO_FIGHT);
    ctx().modules().get<FindPathManager>().addEventListener<&AutoFightController::onFindPathCancel>(
        FindPathManager::LocalEvent::FIND_PATH_CANCEL, this);
}

void AutoFightController::onStartAutoFight(const std::optional<AutoFightVo>& vo,
                                           const std::optional<bool>& counterattack) {
    startAutoFight(vo, counterattack);
}

// Besides stopping the fight, this empties the black list, whose server ids could otherwise rule
// out unrelated monsters in the next scene.
void AutoFightController::onLeaveScene() {
    stopAutoFight();
    // Server ids are handed out again in the next scene.
    ctx().modules().get<AutoFightManager>().clearBackList();
}

void AutoFightController::onGameRestartedHandler() {
    stopAutoFight();
    ctx().modules().get<AutoFightManager>().clearBackList();
}

// Takes a snapshot of the scene tests; chooseStrategy is given nothing but these flags.
AutoFightRules::SceneFlags AutoFightController::sceneFlags() const {
    const auto& t = ctx().modules().get<SceneTypeManager>();
    using SceneConst::SceneType;
    AutoFightRules::SceneFlags f;
    f.asynOneVsOne = t.isInScene(SceneType::AsynOneVsOne);
    f.campMine = t.isInScene(SceneType::CampMine);
    f.oneVsMany = t.isInScene(SceneType::OneVsMany);
    f.threeWar = t.isInScene(SceneType::ThreeWar);
    f.treasureBoss = t.isInTreasureBossScene();
    f.bossSelf = t.isInBossSelfScene();
    f.bossGame = t.isInBossGameScene();
    f.devilSquare = t.isInDevilSquareScene();
    f.demons = t.isInDemonsScene();
    f.campWar = t.isInScene(SceneType::CampWar);
    f.growTitan = t.isGrowTitanDupScene();
    f.growSpiral = t.isGrowSpiralDupScene();
    return f;
}

AutoFightBaseCtrl& AutoFightController::strategy(AutoFightRules::Strategy kind) {
    // The map keeps each strategy once made, so mSubStr stays valid while other kinds are added. A
    // new slot is null, and that is what triggers creation and init below.
    std::unique_ptr<AutoFightBaseCtrl>& slot = mStrategies[kind];
    if (!slot) {
        using AutoFightRules::Strategy;
        switch (kind) {
        case Strategy::AsynOneVsOne: slot = std::make_unique<AsynOneVsOneAutoFightCtrl>(ctx()); break;
        case Strategy::OneVsMany: slot = std::make_unique<OneVsManyAutoFightCtrl>(ctx()); break;
        case Strategy::ThreeVsThree: slot = std::make_unique<ThreeVsThreeAutoFightCtrl>(ctx()); break;
        case Strategy::TitanDup: slot = std::make_unique<TitanDupAutoFightCtrl>(ctx()); break;
        case Strategy::XuanwoDup: slot = std::make_unique<XuanwoDupAutoFightCtrl>(ctx()); break;
        case Strategy::SingleBoss: slot = std::make_unique<SingleBossAutoFightCtrl>(ctx()); break;
        case Strategy::Boss: slot = std::make_unique<BossAutoFightCtrl>(ctx()); break;
        case Strategy::CampWar: slot = std::make_unique<CampWarAutoFightCtr>(ctx()); break;
        case Strategy::Base: slot = std::make_unique<AutoFightBaseCtrl>(ctx()); break;
        }
        slot->init();
    }
    return *slot;
}

// Starts auto-battle anew. Without a record it fights on the spot; with one it fights at once only
// if the player is in the record's scene and near its point, else it travels there first. While a
// battle is being watched the request is dropped before anything is stopped.
void AutoFightController::startAutoFight(const std::optional<AutoFightVo>& vo, std::optional<bool> counterattack) {
    mTarget.reset();
    mFindVo.reset();
    if (ctx().modules().get<WatchBattleManager>().getIsWatchBattle()) {
        return;
    }
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    // Must come before the new request is stored and travel reads mGeneration: the stop moves the
    // generation on and clears the target list and flags.
    stopAutoFight();
    ctx().modules().get<CounterAttackManager>().setCounterattack(counterattack.value_or(false));
    AutoFightManager& afm = ctx().modules().get<AutoFightManager>();
    afm.resetTargetList();
    mAutoFightVo = vo;
    if (!vo) {
        realStart();
        return;
    }
    if (vo->sceneTid != ctx().modules().get<SceneManager>().curSceneTid()) {
        travel(*vo);
        return;
    }
    // Height counts here, unlike every other distance of auto-battle.
    const engine::Vector3 pos = ctx().modules().get<RoleProxy>().getPosition3D();
    // The record's yPos is the z coordinate and its point has height 0. Standing at (3, 4, 0) with
    // a point of (0, 0) gives sqrt(9 + 16 + 0) = 5.
    const double dis =
        std::sqrt((pos.x - vo->xPos) * (pos.x - vo->xPos) + pos.y * pos.y + (pos.z - vo->yPos) * (pos.z - vo->yPos));
    if (dis < MoveConst::DEFAULT_INTERACTIVE_CHECK_DIS) {
        realStart();
    } else {
        travel(*vo);
    }
}

// Asks for a path to the record's point and, within the same scene, watches for the wanted monster
// on the way. The request is kept in mFindVo so that onRoleCanMove can send it later if the player
// cannot move yet.
void AutoFightController::travel(const AutoFightVo& vo) {
    mState = State::Travelling;
    // Copied into both callbacks. If a travel started at generation 4 and a stop has made it 5,
    // the late callback sees 4 against 5 and does nothing.
    const uint64_t generation = mGeneration;
    FindVo find;
    find.type = FindConst::FIND_TYPE::Find_Point;
    find.targetPos = engine::Vector3{vo.xPos, 0, vo.yPos};
    find.sceneTid = vo.sceneTid;
    find.range = kTravelRange;
    find.isSprintMove = vo.isSprintMove;
    find.useTransfer = vo.useTransfer;
    find.needMoveNearTransfer = vo.needMoveNearTransfer;
    find.isMeetFight = vo.isMeetFight;
    find.needRideHorse = vo.needRideHorse;
    find.callBack = OwnerCallBack(
        [generation](AutoFightController& c) {
            if (generation == c.mGeneration) {
                c.realStart();
            }
        },
        this);
    // Begins the meeting checks afresh with the count at zero, provided the stored record still
    // asks for meeting.
    find.horseCallBack = OwnerCallBack(
        [generation](AutoFightController& c) {
            if (generation != c.mGeneration) {
                return;
            }
            c.stopMeet();
            if (c.mAutoFightVo && c.mAutoFightVo->isMeetFight) {
                c.startMeet();
            }
        },
        this);
    mFindVo = find;
    stopMeet();
    // For another scene only the path is requested; no meeting check starts here, though
    // horseCallBack may start one later.
    if (vo.sceneTid != ctx().modules().get<SceneManager>().curSceneTid()) {
        dispatchGlobalEvent(Event::FIND_ELEMENT, *mFindVo);
        return;
    }
    // This check cannot start the fight, as stopMeet has just set the count to 0 and it only
    // reaches 1. It does record mTarget, which lets onRoleCanMove begin without walking.
    if (vo.isMeetFight) {
        meetCheck();
    }
    if (ctx().modules().get<RoleManager>().getCanMove()) {
        dispatchGlobalEvent(Event::FIND_ELEMENT, *mFindVo);
    } else {
        listenRoleCanMove(true);
    }
    if (vo.isMeetFight) {
        startMeet();
    }
}

// mWaitingToMove mirrors the registration, so that stopAutoFight knows whether there is a listener
// to remove.
void AutoFightController::listenRoleCanMove(bool on) {
    mWaitingToMove = on;
    if (on) {
        addGlobalEventHandler<&AutoFightController::onRoleCanMove>(Event::ROLE_CAN_MOVE);
    } else {
        removeGlobalEventHandler<&AutoFightController::onRoleCanMove>(Event::ROLE_CAN_MOVE);
    }
}

// Serves one wait, then removes itself. If the monster seen earlier is still in the scene the
// fight starts directly; otherwise the stored path request is sent.
void AutoFightController::onRoleCanMove() {
    listenRoleCanMove(false);
    if (mTarget && ctx().modules().get<SceneManager>().getLivethingByClientID(*mTarget)) {
        realStart();
        return;
    }
    if (!mFindVo) {
        return;
    }
    stopMeet();
    dispatchGlobalEvent(Event::FIND_ELEMENT, *mFindVo);
    // mFindVo is tested again because handlers of the event just sent may have stopped the request
    // and cleared it.
    if (mFindVo && mFindVo->isMeetFight && !meetCheck()) {
        startMeet();
    }
}

void AutoFightController::startMeet() {
    mMeedTargetReviseCount = 0;
    Timer& timer = ctx().game().timer();
    mMeetTimeId = TimerHandle(timer, timer.addTimer(
                                         kMeetPeriod, [](AutoFightController& c) { c.meetCheck(); }, this));
}

void AutoFightController::stopMeet() {
    mMeedTargetReviseCount = 0;
    mMeetTimeId.reset();
}

// Looks for the wanted monster and starts the fight on the third successful look. A miss clears
// mTarget but leaves the count, so the three finds need not be consecutive: find, miss, find, find
// starts on the fourth check.
bool AutoFightController::meetCheck() {
    if (!mAutoFightVo) {
        stopMeet();
        return true;
    }
    Livething* found = ctx().modules().get<AutoFightManager>().findMonsterByTargetId(mAutoFightVo->monsterTid);
    if (!found) {
        mTarget.reset();
        return false;
    }
    mTarget = found->getClientID();
    ++mMeedTargetReviseCount;
    if (mMeedTargetReviseCount % 3 != 0) {
        return false;
    }
    stopMeet();
    ctx().modules().get<SceneManager>().setSelectTarget(found, true);
    realStart();
    return true;
}

// Begins the fight itself: rebuilds the target list, ends any automatic path, then starts the
// strategy chosen for the present scene.
void AutoFightController::realStart() {
    AutoFightManager& afm = ctx().modules().get<AutoFightManager>();
    afm.resetTargetList();
    // With no record the list stays empty, which the base strategy's search takes as no limit on
    // the monster's template.
    if (mAutoFightVo) {
        afm.addTargetList(*mAutoFightVo);
    }
    afm.setIsAutoFight(true);
    mState = State::Running;
    FindPathManager& paths = ctx().modules().get<FindPathManager>();
    if (paths.getIsAutoFindPath()) {
        paths.cancelAutoPath();
    }
    mSubStr = &strategy(AutoFightRules::chooseStrategy(sceneFlags()));
    mSubStr->start();
    // The first step runs at once instead of waiting a period for the timer, and before
    // REAL_START_AUTO_FIGHT is sent.
    step();
    Timer& timer = ctx().game().timer();
    mStepTimeId = TimerHandle(timer, timer.addTimer(
                                         kStepPeriod, [](AutoFightController& c) { c.step(); }, this));
    dispatchGlobalEvent(Event::REAL_START_AUTO_FIGHT, mAutoFightVo);
}

void AutoFightController::step() {
    if (!mSubStr) {
        return;
    }
    // These states only pause the fight: the timer keeps running, so the strategy goes on at the
    // first tick after they end.
    if (ctx().modules().get<AutoFightManager>().getIgnoreAutoFight() ||
        ctx().modules().get<RoleManager>().getHorseOptionLock() || ctx().modules().get<PlotController>().isPlaying() ||
        ctx().modules().get<OneVsManyController>().isLock() ||
        ctx().modules().get<NpcInteractiveManager>().getIsInteractiveNpc()) {
        return;
    }
    mSubStr->step();
}

// Ends travel, waiting, meeting and strategy alike, and can be called when idle. mAutoFightVo
// keeps the last request, and mSubStr stays set, so a repeated stop reaches the strategy's stop
// again.
void AutoFightController::stopAutoFight() {
    // Whatever the stopped request still has pending is of an older generation now.
    ++mGeneration;
    mTarget.reset();
    mFindVo.reset();
    AutoFightManager& afm = ctx().modules().get<AutoFightManager>();
    afm.resetTargetList();
    afm.setIsAutoFight(false);
    afm.setIgnoreAutoFight(false);
    if (mWaitingToMove) {
        listenRoleCanMove(false);
    }
    stopMeet();
    mStepTimeId.reset();
    mState = State::Idle;
    if (mSubStr) {
        mSubStr->stop();
    }
}
