/*
 * Trades visible players and effects for frame rate in a timer-driven loop. onStartHandler() arms
 * a one-shot delay, delayStart() replaces it with a repeating sampler, and startStaticsFrame()
 * decides on each tick whether to call reduce() or revert(). Both recount the players from their
 * shown flags first, so those flags are the real state and the two counters are working values. A
 * non-zero mDelayTimerId or mTimerId tells which stage is running, and stopping clears both. Scene
 * entry also settles whether pets are visible.
 */
#include "game/common/frameOptimize/FrameOptimizeHelper.h"

#include <algorithm>
#include <memory>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "game/common/CommonEvents.h"
#include "game/common/CommonHooks.h"
#include "game/effect/FightEffectManager.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/Livething.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/vo/PlayerLivethingVo.h"

namespace {

bool isCampHome(const SceneBaseVo& scene) {
    const auto& homes = SceneConst::CampHomeSceneTidList;
    return std::find(homes.begin(), homes.end(), scene.getTid()) != homes.end();
}

} // namespace

void FrameOptimizeHelper::listNotification() {
    addGlobalEventHandler<&FrameOptimizeHelper::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&FrameOptimizeHelper::onLeaveSceneHandler>(Event::LEAVE_SCENE);
    addGlobalEventHandler<&FrameOptimizeHelper::onRequestStartHandler>(Event::START_FRAME_OPTIMIZE);
    addGlobalEventHandler<&FrameOptimizeHelper::onRequestStopHandler>(Event::STOP_FRAME_OPTIMIZE);
}

void FrameOptimizeHelper::onGameRestartedHandler() { onStopHandler(); }

void FrameOptimizeHelper::onEnterSceneHandler() {
    onStartHandler();
    checkShowOrHideSomeThing();
}

// Stopping does not itself touch the effects, so what reduce() switched off is restored here.
void FrameOptimizeHelper::onLeaveSceneHandler() {
    onStopHandler();
    if (auto* effects = ctx().modules().find<FightEffectManager>()) {
        effects->changePlayerSkillEffectCount(10, 2);
        effects->changeCanPlayHitEffect(true);
    }
}

void FrameOptimizeHelper::onRequestStartHandler() {
    // Cancelled here as well because onStartHandler() returns before its own cancel when
    // FrameOptimize is off. Otherwise a repeated request begins the full delay again.
    if (mDelayTimerId != 0) {
        ctx().game().timer().stopDelayCallback(mDelayTimerId);
        mDelayTimerId = 0;
    }
    onStartHandler();
}

void FrameOptimizeHelper::onRequestStopHandler() {
    onStopHandler();
    const auto* scene = ctx().modules().find<SceneManager>();
    if (!scene) {
        return;
    }
    // With the sampler stopped revert() no longer runs, so hidden players and their pets are shown
    // all at once instead of one by one.
    for (Livething* player : scene->getThingLimitListByType(LivethingConst::Player)) {
        player->getVo().setFrameOptShown(true);
        if (LivethingVo* pet = player->getVo().getPet()) {
            pet->setFrameOptShown(true);
        }
    }
}

void FrameOptimizeHelper::onStartHandler() {
    // A running sampler keeps its history, whereas a pending delay passes this check and is
    // replaced below.
    if (mTimerId != 0 || !ctx().config().FrameOptimize) {
        return;
    }
    Timer& timer = ctx().game().timer();
    if (mDelayTimerId != 0) {
        timer.stopDelayCallback(mDelayTimerId);
        mDelayTimerId = 0;
    }
    const int64_t now = ctx().game().getTimer();
    // Both clocks start now, before the delay, so the waiting time counts towards the first
    // reduction.
    mLastFlowTime = now;
    mLastReduceTime = now;
    mAllowReduceFrame = 16;
    mAllowReduceTime = 15000;
    mFlowRevertTime = 5000;
    mReduceFrameStaticsList.clear();
    mDelayTimerId = timer.delayCallback(
        kDelayStart, [](FrameOptimizeHelper& self) { self.delayStart(); }, this);
}

void FrameOptimizeHelper::delayStart() {
    // The one-shot has fired, so its id is dropped to keep a later stop from cancelling it.
    mDelayTimerId = 0;
    mTimerId = ctx().game().timer().addTimer(
        kSamplePeriod, [](FrameOptimizeHelper& self) { self.startStaticsFrame(); }, this);
}

void FrameOptimizeHelper::onStopHandler() {
    Timer& timer = ctx().game().timer();
    if (mTimerId != 0) {
        timer.killTimer(mTimerId);
        mTimerId = 0;
    }
    if (mDelayTimerId != 0) {
        timer.stopDelayCallback(mDelayTimerId);
        mDelayTimerId = 0;
    }
}

// The rate of the last frame alone, against the cap.
void FrameOptimizeHelper::startStaticsFrame() {
    const Game& game = ctx().game();
    const int64_t now = game.getTimer();
    const double current = game.getCurrentFPS();
    const double drop = game.getMaxFPS() - current;
    // With a cap of 60, a rate of 44 or less is a low sample and a rate above 50 is smooth. In
    // between nothing changes: samples and clocks stay as they are.
    if (drop >= mAllowReduceFrame) {
        // A reduction does not move mLastFlowTime, so if the rate stays low the next one waits
        // only for eight new samples and comes on the ninth low tick. Only the number of samples
        // is used, not their values.
        if (now - mLastFlowTime > mAllowReduceTime && mReduceFrameStaticsList.size() >= kReduceSamples) {
            reduce();
            mReduceFrameStaticsList.clear();
            mLastReduceTime = now;
            return;
        }
        mReduceFrameStaticsList.push_back(current);
    } else if (drop < kSmoothDrop) {
        // Once this time has passed since the last reduction, each further smooth tick reverts one
        // step.
        if (now - mLastReduceTime > mFlowRevertTime) {
            revert();
        }
        mLastFlowTime = now;
        mReduceFrameStaticsList.clear();
    }
}

void FrameOptimizeHelper::reduce() {
    if (auto* effects = ctx().modules().find<FightEffectManager>()) {
        effects->changeCanPlayHitEffect(false);
        effects->changePlayerSkillEffectCount(10, 0);
    }
    // Recounting takes in players who entered or left since the last step. Of ten shown, seven
    // remain; of two, none.
    countPlayers();
    if (mShowPlayerCount > 0) {
        mShowPlayerCount = std::max(0, mShowPlayerCount - kHideStep);
    }
    updatePlayerViewMask();
}

// Effects come back in full on the first call, while players return one per call: seven shown of
// ten become eight. The mask is left alone once everyone is shown.
void FrameOptimizeHelper::revert() {
    countPlayers();
    if (mShowPlayerCount < mPlayerCount) {
        mShowPlayerCount = std::min(mPlayerCount, mShowPlayerCount + 1);
        updatePlayerViewMask();
    }
    if (auto* effects = ctx().modules().find<FightEffectManager>()) {
        effects->changePlayerSkillEffectCount(10, 2);
        effects->changeCanPlayHitEffect(true);
    }
}

void FrameOptimizeHelper::countPlayers() {
    mPlayerCount = 0;
    mShowPlayerCount = 0;
    const auto* scene = ctx().modules().find<SceneManager>();
    if (!scene) {
        return;
    }
    // A count needs no list in entry order: the scene's own list of players is walked as it is.
    for (const Livething* player : scene->getSceneObjectList(LivethingConst::Player)) {
        ++mPlayerCount;
        mShowPlayerCount += player->getVo().isFrameOptShown() ? 1 : 0;
    }
}

void FrameOptimizeHelper::updatePlayerViewMask() {
    const auto* scene = ctx().modules().find<SceneManager>();
    if (!scene) {
        return;
    }
    // The list's room is kept: the governor runs this every few seconds in a crowded scene.
    scene->getThingLimitListByType(LivethingConst::Player, mPlayers);
    int index = 0;
    for (Livething* player : mPlayers) {
        // The first mShowPlayerCount players of the list stay shown: with 7, indexes 0 to 6. A pet
        // follows its owner, provided the scene holds a thing for it.
        const bool shown = index++ < mShowPlayerCount;
        player->getVo().setFrameOptShown(shown);
        const LivethingVo* pet = player->getVo().getPet();
        if (Livething* petThing = pet ? scene->getLivethingByID(pet->getID(), LivethingConst::Pet) : nullptr) {
            petThing->getVo().setFrameOptShown(shown);
        }
    }
    // These are borrowed pointers, dropped so that none is kept after its thing is gone; clear()
    // leaves the capacity in place.
    mPlayers.clear();
}

void FrameOptimizeHelper::checkShowOrHideSomeThing() {
    const auto* scene = ctx().modules().find<SceneManager>();
    if (!scene) {
        return;
    }
    // Must precede the next assignment, or the scene just left would be lost and the exit from a
    // camp home could not be noticed below.
    mLastSceneVo = mCurSceneVo;
    mCurSceneVo = scene->getCurSceneBaseVo();
    if (isCampHome(*mCurSceneVo)) {
        onUpdateActivityStateHandler();
        return;
    }
    if (auto* hooks = ctx().modules().find<CommonHooks>(); hooks && hooks->removeActivityStateListener) {
        hooks->removeActivityStateListener(*this);
    }
    // Only arrival from a camp home brings the pets back, so moving between other scenes leaves
    // their visibility alone.
    if (mLastSceneVo && isCampHome(*mLastSceneVo)) {
        setPetsVisible(true);
    }
}

void FrameOptimizeHelper::onUpdateActivityStateHandler() {
    const auto* hooks = ctx().modules().find<CommonHooks>();
    if (hooks && hooks->addActivityStateListener) {
        hooks->addActivityStateListener(*this);
    }
    // Without hooks or a partyRunning callback no party is assumed, and the pets are shown.
    setPetsVisible(!(hooks && hooks->partyRunning && hooks->partyRunning()));
}

void FrameOptimizeHelper::setPetsVisible(bool visible) {
    if (auto* scene = ctx().modules().find<SceneManager>()) {
        scene->setGlobalVisible(LivethingConst::Pet, visible, SceneConst::ThingVisibleMode::Normal);
        scene->setRoleVisible(visible, LivethingConst::RolePet, SceneConst::ThingVisibleMode::Normal);
    }
}

void FrameOptimizeHelper::removeFakeThing() {
    auto* scene = ctx().modules().find<SceneManager>();
    if (!scene) {
        return;
    }
    for (int n = 1; n <= kFakeColumns * kFakeRows; ++n) {
        scene->removeSceneObjectData(kFakeIdBase + n, LivethingConst::Player);
    }
}

void FrameOptimizeHelper::createFakeThing() {
    // The ids are fixed, so the old crowd goes first. This happens even when the check below then
    // returns.
    removeFakeThing();
    auto* scene = ctx().modules().find<SceneManager>();
    const auto* role = ctx().modules().find<RoleManager>();
    const auto* proxy = ctx().modules().find<RoleProxy>();
    if (!scene || !role) {
        return;
    }
    const engine::Vector3 own = proxy ? proxy->getPosition3D() : engine::Vector3{};
    for (int i = 1; i <= kFakeColumns; ++i) {
        for (int j = 1; j <= kFakeRows; ++j) {
            // n runs from 1 to 110 without gaps, matching removeFakeThing(): column 2, row 3 gives
            // 13 and the id 10000013.
            const int n = j + (i - 1) * kFakeRows;
            auto vo = std::make_unique<PlayerLivethingVo>();
            vo->setID(kFakeIdBase + n);
            vo->setName("机器人" + numberToText(n));
            vo->setSex(role->getRoleBaseVo().getSex());
            vo->setCareer(role->getRoleBaseVo().getCareer());
            vo->setLevel(1);
            vo->setHp(1, 1);
            vo->setSpeed(0);
            // x runs from 400 below the own position to 600 above it, and z from 100 to 1000 above
            // it. Without a proxy the crowd stands around the origin.
            vo->setPosition({own.x + (i - 5) * 100.0, own.y, own.z + j * 100.0});
            vo->setIsFly(false);
            vo->setHeadIcon(0);
            vo->setHorseId(0);
            vo->setAbilities(false, false, false);
            vo->setMoveMode(MoveConst::MoveModeType::Move);
            vo->setCampId(0);
            vo->setAppearance({4, 14, 2112, 2215, 12, 12, 0, 0, 0});
            scene->addSceneObjectData(std::move(vo), LivethingConst::Player);
        }
    }
}
