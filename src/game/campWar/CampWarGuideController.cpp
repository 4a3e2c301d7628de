/*
 * Guides the player through the war with a target mark on the map, armour pictures, stage music
 * and the pausing of auto-battle. It listens to the manager only while the player is in the war
 * scene, and on entry it runs the stage handler itself to catch up with the current stage. Each
 * redraw first removes the points of one kind, then sets new ones, chosen by `CampWarGuideRules`
 * or read from the collect point tables. A destroyed tower suspends the target mark until the next
 * round start, which also resumes auto-battle if it was running before.
 */
#include "game/campWar/CampWarGuideController.h"

#include <optional>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/global/Game.h"
#include "core/utils/NumberText.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarEvents.h"
#include "game/campWar/CampWarGuideRules.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/campWar/view/CampWarSceneView.h"
#include "game/makeUp/MakeUpEvents.h"
#include "game/miniMap/MiniMapConsts.h"
#include "game/miniMap/model/MiniMapManager.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/ReliveConst.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/AutoFightManager.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/CameraController.h"
#include "game/scene/SceneConst.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"

namespace {
using WarEvent = CampWarManager::LocalEvent;
namespace State = CampWarConst::State;
namespace Rules = CampWarGuideRules;
using Kind = MiniMapConsts::EffectPointType;

// Copies out only what the mark rules need; an unknown gate id gives an empty result, not a dead
// gate.
std::optional<Rules::Gate> gateOf(const CampWarManager& war, int64_t id) {
    const CampWarElementVo* door = war.getDoorVo(id);
    if (door == nullptr) {
        return std::nullopt;
    }
    return Rules::Gate{door->isAlive, door->preIsAlive, {double(door->posX), double(door->posY)}};
}
} // namespace

CampWarGuideController::CampWarGuideController(AppContext& ctx) : Controller(ctx) {}

// The war listeners hold the controller's lifetime: they go with it.
CampWarGuideController::~CampWarGuideController() = default;

void CampWarGuideController::listNotification() {
    addGlobalEventHandler<&CampWarGuideController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&CampWarGuideController::onReadyToMakeUpHandler>(Event::READY_TO_MAKE_UP);
}

void CampWarGuideController::onEnterSceneHandler() {
    ModulesDefine& m = ctx().modules();
    if (m.get<SceneTypeManager>().isInScene(SceneConst::SceneType::CampWar)) {
        mIsEntered = true;
        addWarListeners();
        // Has to be cleared before the stage handler runs, because in Step_1 that handler draws
        // the target mark and `showMapEffect` draws nothing while the guide is interrupted.
        mIsGuideInterrupt = false;
        // Called directly, since the stage may have been set before the listeners were added and
        // would then raise no change event.
        onCampWarStateChangeHandler();
        // Comes before the camera is raised, so that the saved values are those from before the
        // change.
        m.get<RoleProxy>().backupRoleCameraParams();
        m.get<CameraController>().updateCameraHeight(CameraController::MaxCameraHeight, true);
        return;
    }
    if (!mIsEntered) {
        return;
    }
    mIsEntered = false;
    removeWarListeners();
    // The current scene is already the new one here, so the marks must be removed under the id of
    // the scene just left.
    const int64_t left = m.get<SceneManager>().lastSceneTid();
    hideMapEffectOrIcon(left, Kind::Effect);
    hideMapEffectOrIcon(left, Kind::Picture);
}

// The flag keeps a second entry into the war scene, without leaving in between, from adding every
// listener twice.
void CampWarGuideController::addWarListeners() {
    if (mWarListening) {
        return;
    }
    mWarListening = true;
    CampWarManager& war = ctx().modules().get<CampWarManager>();
    war.addEventListener<&CampWarGuideController::onCampWarStateChangeHandler>(WarEvent::StateChange, this);
    war.addEventListener<&CampWarGuideController::onDoorListChangeHandler>(WarEvent::DoorListUpdate, this);
    war.addEventListener<&CampWarGuideController::onDestoryNotifyHandler>(WarEvent::DestoryTowerNotify, this);
    war.addEventListener<&CampWarGuideController::onGuideTargetHandler>(WarEvent::GuideTargetChange, this);
    war.addEventListener<&CampWarGuideController::showArmorIcon>(WarEvent::ArmorStateChange, this);
    war.addEventListener<&CampWarGuideController::showArmorIcon>(WarEvent::InfoUpdate, this);
    addGlobalEventHandler<&CampWarGuideController::onRoundStartHandler>(Event::CAMP_WAR_ROUND_START);
}

void CampWarGuideController::removeWarListeners() {
    if (!mWarListening) {
        return;
    }
    mWarListening = false;
    removeGlobalEventHandler<&CampWarGuideController::onRoundStartHandler>(Event::CAMP_WAR_ROUND_START);
    // Uses `find` and accepts null, so a manager that no longer exists just means there is nothing
    // left to detach from. The flag and the global handler have been dealt with by then.
    CampWarManager* war = ctx().modules().find<CampWarManager>();
    if (war == nullptr) {
        return;
    }
    // The pairs of method and event must mirror those in `addWarListeners`; one left out would
    // keep firing outside the war.
    war->removeEventListener<&CampWarGuideController::onCampWarStateChangeHandler>(WarEvent::StateChange, this);
    war->removeEventListener<&CampWarGuideController::onDoorListChangeHandler>(WarEvent::DoorListUpdate, this);
    war->removeEventListener<&CampWarGuideController::onDestoryNotifyHandler>(WarEvent::DestoryTowerNotify, this);
    war->removeEventListener<&CampWarGuideController::onGuideTargetHandler>(WarEvent::GuideTargetChange, this);
    war->removeEventListener<&CampWarGuideController::showArmorIcon>(WarEvent::ArmorStateChange, this);
    war->removeEventListener<&CampWarGuideController::showArmorIcon>(WarEvent::InfoUpdate, this);
}

// Serves both as the listener for stage changes and as the catch-up call on entry. An unknown
// stage leaves music and map as they are.
void CampWarGuideController::onCampWarStateChangeHandler() {
    ModulesDefine& m = ctx().modules();
    SceneBGMManager& music = m.get<SceneBGMManager>();
    switch (m.get<CampWarManager>().getState()) {
    case State::Ready:
        music.insertBGM(CampWarConst::PreStepAudio, true);
        showArmorIcon();
        break;
    case State::Step_1:
        music.insertBGM(CampWarConst::StepOneAudio, true);
        showMapEffect();
        showArmorIcon();
        break;
    case State::Step_2:
        // The stage's mark waits for the next gate report or the end of the switch.
        music.insertBGM(CampWarConst::StepTwoAudio, true);
        showArmorIcon();
        break;
    case State::End: {
        // Each stage inserted its own track without taking out the one before, so all three are
        // removed here.
        music.removeBGM(CampWarConst::PreStepAudio);
        music.removeBGM(CampWarConst::StepOneAudio);
        music.removeBGM(CampWarConst::StepTwoAudio);
        const int64_t scene = m.get<SceneManager>().curSceneTid();
        hideMapEffectOrIcon(scene, Kind::Effect);
        hideMapEffectOrIcon(scene, Kind::Picture);
        dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
        // Only a dead player is sent through the normal revival; the others just have auto-battle
        // stopped.
        if (m.get<RoleManager>().getRoleBaseVo().isDead()) {
            dispatchGlobalEvent(Event::RELIVE_OPT, ReliveConst::RELIVE_TYPE::NORMAL);
        }
        break;
    }
    default: break;
    }
}

// The old mark is removed before the interruption is checked, so an interrupted guide shows none
// at all. Gates and tower that the model does not have stay empty in the input and are left for
// `chooseMark` to judge.
void CampWarGuideController::showMapEffect() {
    ModulesDefine& m = ctx().modules();
    hideMapEffectOrIcon(m.get<SceneManager>().curSceneTid(), Kind::Effect);
    if (mIsGuideInterrupt) {
        return;
    }
    CampWarManager& war = m.get<CampWarManager>();
    Rules::Input in;
    in.state = war.getState();
    in.battleCamp = m.get<RoleManager>().getRoleBaseVo().getBattleCamp();
    // An attacking side's number is also the id of its own gate, as in `ownDoorOf`, so the side is
    // passed as a gate id.
    in.ownGate = gateOf(war, in.battleCamp);
    in.gate4 = gateOf(war, CampWarConst::DoorID::ID_4);
    in.gate5 = gateOf(war, CampWarConst::DoorID::ID_5);
    if (const CampWarElementBaseVo* tower = war.getElementBaseVo(CampWarConst::TowerID::ID_24)) {
        in.tower = engine::Vector2{double(tower->posX()), double(tower->posY())};
    }
    const std::optional<Rules::Mark> mark = Rules::chooseMark(in);
    // Without a mark the map stays empty, while the guide target held by the manager keeps its
    // last value.
    if (!mark) {
        return;
    }
    showPoint(mark->pos.x, mark->pos.y, numberToText(mark->effectId), Kind::Effect);
    war.setGudieTarget(mark->target);
}

// Removes the pictures in every stage but draws new ones only in Step_1 and Step_2, so a call in
// Ready or End just clears them.
void CampWarGuideController::showArmorIcon() {
    ModulesDefine& m = ctx().modules();
    hideMapEffectOrIcon(m.get<SceneManager>().curSceneTid(), Kind::Picture);
    const CampWarManager& war = m.get<CampWarManager>();
    namespace Camp = CampWarConst::WarCamp;
    const int state = war.getState();
    // The points of all three attacking sides are shown, whichever side the player is on.
    if (state == State::Step_1) {
        for (int64_t camp = Camp::Camp_1; camp <= Camp::Camp_3; ++camp) {
            for (const engine::Vector2& p : CampWarConst::CollectPos_1(camp)) {
                showPoint(p.x, p.y, std::string(CampWarConst::ArmorIcon), Kind::Picture);
            }
        }
    } else if (state == State::Step_2) {
        // The defender's point is always shown in this stage. If side 2 defends and the armour
        // state is set, sides 1 and 3 add their first-stage point and one blue-circle point each,
        // five pictures in all; with the state unset there are three.
        for (const engine::Vector2& p : CampWarConst::CollectPos_2(Camp::Camp_4)) {
            showPoint(p.x, p.y, std::string(CampWarConst::ArmorIcon), Kind::Picture);
        }
        const auto blue = CampWarConst::CollectPos_2(Camp::Camp_1);
        for (int64_t camp = Camp::Camp_1; camp <= Camp::Camp_3; ++camp) {
            // The side that now defends gets neither its first-stage point nor its blue-circle
            // point.
            if (camp == war.getDefenseCamp()) {
                continue;
            }
            for (const engine::Vector2& p : CampWarConst::CollectPos_1(camp)) {
                showPoint(p.x, p.y, std::string(CampWarConst::ArmorIcon), Kind::Picture);
            }
            // The blue-circle row is shared and indexed by side: side 3 takes index 2. The size
            // test keeps a shorter row from being read past its end.
            if (war.getArmorState() && size_t(camp) <= blue.size()) {
                const engine::Vector2& p = blue[size_t(camp - 1)];
                showPoint(p.x, p.y, std::string(CampWarConst::ArmorIcon), Kind::Picture);
            }
        }
    }
}

void CampWarGuideController::onDoorListChangeHandler() {
    showMapEffect();
    showArmorIcon();
}

void CampWarGuideController::onDestoryNotifyHandler() {
    ModulesDefine& m = ctx().modules();
    hideMapEffectOrIcon(m.get<SceneManager>().curSceneTid(), Kind::Effect);
    // Gate reports may still arrive during the switch; with this set they remove the mark but do
    // not draw a new one.
    mIsGuideInterrupt = true;
    // Read before the stop event goes out, since afterwards it would no longer tell whether the
    // player had been on auto-battle.
    mAutoFightBeforeSwitch = m.get<AutoFightManager>().getIsAutoFight();
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
}

void CampWarGuideController::onGuideTargetHandler() {
    // The target is set either way; its text shows only over the open HUD.
    if (auto* hud = dynamic_cast<CampWarSceneView*>(ctx().game().ui().getOpenedUI(CampWarSceneView::kModuleName))) {
        hud->showGuideText();
    }
}

void CampWarGuideController::onRoundStartHandler() {
    // Must come before `showMapEffect`, which would otherwise return without a mark.
    mIsGuideInterrupt = false;
    showMapEffect();
    // Kept for a later round start while the player has restarted auto-battle already.
    if (mAutoFightBeforeSwitch && !ctx().modules().get<AutoFightManager>().getIsAutoFight()) {
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::nullopt);
        // Cleared once used, so a later round start does not switch auto-battle on again by
        // itself.
        mAutoFightBeforeSwitch = false;
    }
}

// The auto-battle state is taken afresh on each call, while the completion listener is added only
// once, however often the event comes before it fires.
void CampWarGuideController::onReadyToMakeUpHandler() {
    mAutoFightBeforeMakeUp = ctx().modules().get<AutoFightManager>().getIsAutoFight();
    if (!mWaitingMakeUp) {
        mWaitingMakeUp = true;
        addGlobalEventHandler<&CampWarGuideController::onMakeUpChangeHandler>(Event::MAKE_UP_COMPLETE);
    }
}

void CampWarGuideController::onMakeUpChangeHandler() {
    mWaitingMakeUp = false;
    // The listener serves one completion only; the next `READY_TO_MAKE_UP` adds it again.
    removeGlobalEventHandler<&CampWarGuideController::onMakeUpChangeHandler>(Event::MAKE_UP_COMPLETE);
    ModulesDefine& m = ctx().modules();
    // Auto-battle resumes only if the player now has a make-up, was on auto-battle before, and has
    // not restarted it already.
    if (m.get<RoleManager>().getRoleBaseVo().getMakeUpID() > 0 && mAutoFightBeforeMakeUp &&
        !m.get<AutoFightManager>().getIsAutoFight()) {
        dispatchGlobalEvent(Event::START_AUTO_FIGHT, std::nullopt, std::nullopt);
    }
}

void CampWarGuideController::showPoint(double x, double y, std::string effect, MiniMapConsts::EffectPointType kind) {
    ModulesDefine& m = ctx().modules();
    m.get<MiniMapManager>().showEffectPoint(m.get<SceneManager>().curSceneTid(), {x, y}, std::move(effect), kind);
}

// Removes the points of one kind only, so target marks and armour pictures can be redrawn
// independently of each other.
void CampWarGuideController::hideMapEffectOrIcon(int64_t sceneId, MiniMapConsts::EffectPointType kind) {
    MiniMapManager& map = ctx().modules().get<MiniMapManager>();
    // Positions copied first: each removal changes the map's live list.
    std::vector<engine::Vector2> points;
    for (const MiniMapManager::EffectPoint& p : map.getEffectPointListByMapId(sceneId)) {
        if (p.type == kind) {
            points.push_back(p.pos);
        }
    }
    for (const engine::Vector2& pos : points) {
        map.hideEffectPoint(sceneId, pos);
    }
}
