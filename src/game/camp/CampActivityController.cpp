/*
 * Every successful scene entry drives this code: the scene just entered is compared with
 * mPreMapTid, and an arrival in the own base leads through checkNovice to the tip or to the walk.
 * Both use the one slot mDelayRunTimer and read the state again when the delay has run out,
 * because a plot may have started or the activity ended meanwhile. The walk ends in a FIND_ELEMENT
 * event, the tip in an opened view. mActivityLiving is only cleared here; until a subclass sets
 * it, neither happens.
 */
#include "game/camp/CampActivityController.h"

#include <cmath>
#include <numbers>
#include <random>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LogUtil.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/view/task/CampTaskTipView.h"
#include "game/findPath/FindPathEvents.h"
#include "game/findPath/FindPathManager.h"
#include "game/findPath/FindVo.h"
#include "game/plot/PlotController.h"
#include "game/role/AutoFightEvents.h"
#include "game/role/RoleEvents.h"
#include "game/role/RoleProxy.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/SceneManager.h"
#include "game/scene/SceneTypeManager.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"

CampActivityController::CampActivityController(AppContext& ctx) : Controller(ctx) {}

// The pending call runs on this object, so it is cancelled before the object goes away.
CampActivityController::~CampActivityController() { stopDelayRunTimer(); }

void CampActivityController::onGameRestartedHandler() {
    mActivityLiving = false;
    mCanShowView = false;
    // Withdraws the choice to go on with the main task, which would otherwise keep refusing the
    // walk.
    ctx().modules().get<CampManager>().setActivityTaskState(false);
    stopDelayRunTimer();
}

void CampActivityController::listNotification() {
    addGlobalEventHandler<&CampActivityController::onEnterSceneHandler>(Event::ENTER_SCENE_SUCCESS);
    addGlobalEventHandler<&CampActivityController::onMoveToActivityHandler>(Event::CAMP_MOVETO_ACTIVITY);
    addGlobalEventHandler<&CampActivityController::onContinueTaskHandler>(Event::CAMP_CONTINUE_TASK);
}

bool CampActivityController::inSelfCampScene() const {
    return ctx().modules().get<SceneTypeManager>().isInSelfCampScene();
}

bool CampActivityController::continueTaskChosen() const {
    // No recorded choice counts as not chosen, so the walk is allowed by default.
    return ctx().modules().get<CampManager>().getActivityTask().value_or(false);
}

// Entering the own base again from the own base is an arrival too.
void CampActivityController::onEnterSceneHandler() {
    ModulesDefine& m = ctx().modules();
    const int64_t campId = m.get<RoleManager>().getRoleBaseVo().getCampId();
    // A home of 0 is never taken for a base, so for such a role no scene change counts as leaving.
    const int64_t home = CampBossConst::Map(campId);
    if (inSelfCampScene()) {
        enterSelfCampScene();
    } else if (mPreMapTid && home != 0 && *mPreMapTid == home) {
        leaveSelfCampScene();
    }
    // Stored last, since both branches above need the scene before this one. With home 5, going
    // from 5 to 8 runs the leave branch and stores 8; going on from 8 to 9 then does nothing.
    mPreMapTid = m.get<SceneManager>().curSceneTid();
}

// Coming over from the shared base continues the stay: the tip and the choice stay as they were.
void CampActivityController::enterSelfCampScene() {
    if (!mPreMapTid || *mPreMapTid != CampBossConst::CampPubliSceneTid) {
        // Both values are set before checkNovice reads them: the first allows the tip, the second
        // lifts the refusal of the walk. An empty mPreMapTid, as on the first entry, also counts
        // as a fresh arrival.
        mCanShowView = true;
        ctx().modules().get<CampManager>().setActivityTaskState(false);
    }
    checkNovice();
}

// runToTarget does not look at the scene, so a call left pending here would start a walk in the
// next scene.
void CampActivityController::leaveSelfCampScene() { stopDelayRunTimer(); }

void CampActivityController::checkNovice() {
    if (!inSelfCampScene()) {
        return;
    }
    const int64_t level = ctx().modules().get<RoleManager>().getRoleBaseVo().getLevel();
    // The level limit itself still counts as a newcomer. Once the tip has been shown, mCanShowView
    // is false and the same player gets the walk; with no living activity the walk refuses by
    // itself.
    if (level <= CampConst::CAMP_NEW_LEV && mActivityLiving && mCanShowView) {
        dispatchGlobalEvent(Event::CAMP_TASK_TIP_HIDDEN);
        onOpenNoviceGuideView(kArriveDelay);
    } else {
        onRunToTargetPositionHandler(kArriveDelay);
    }
}

// A refused request leaves whatever is pending in place.
void CampActivityController::onRunToTargetPositionHandler(std::optional<double> delay) {
    if (!mActivityLiving || continueTaskChosen()) {
        return;
    }
    stopDelayRunTimer();
    if (!delay || *delay <= 0) {
        runToTarget();
        return;
    }
    mDelayRunTimer = ctx().game().timer().delayCallback(
        *delay,
        [](CampActivityController& c) {
            // The id is spent once the call fires. Left in place, hasDelayRun would still report a
            // pending call and a later stop would pass on an old id.
            c.mDelayRunTimer.reset();
            c.runToTarget();
        },
        this);
}

// The call may fire up to the arrival delay later: the conditions are read again.
void CampActivityController::runToTarget() {
    ModulesDefine& m = ctx().modules();
    // During a plot the walk is dropped, not postponed.
    if (m.get<PlotController>().isPlaying() || !mActivityLiving) {
        return;
    }
    const auto site = CampBossConst::TrigerPosition(m.get<RoleManager>().getRoleBaseVo().getCampId());
    if (site) {
        startMoveToTarget(*site);
    }
}

void CampActivityController::startMoveToTarget(const Point2& site) {
    const Point2 point = getRandomPostion(site);
    FindVo vo;
    vo.type = FindConst::FIND_TYPE::Find_Point;
    vo.sceneTid = ctx().modules().get<SceneManager>().curSceneTid();
    // The site lies on the ground plane, so the second coordinate of the point becomes the world's
    // z and the height is 0.
    vo.targetPos = engine::Vector3(point.x, 0, point.y);
    dispatchGlobalEvent(Event::FIND_ELEMENT, vo);
}

CampActivityController::Point2 CampActivityController::getRandomPostion(const Point2& site) {
    std::uniform_int_distribution<int> radius(kRingMinRadius, kRingMaxRadius);
    std::uniform_int_distribution<int> angle(kRingMinAngle, kRingMaxAngle);
    // For the site (1000, 2000), a radius of 500 and an angle of 90 degrees give about (1000,
    // 2500).
    const double r = radius(ctx().random());
    const double a = angle(ctx().random()) * std::numbers::pi / 180.0;
    return {site.x + r * std::cos(a), site.y + r * std::sin(a)};
}

void CampActivityController::stopDelayRunTimer() {
    if (mDelayRunTimer) {
        ctx().game().timer().stopDelayCallback(*mDelayRunTimer);
        mDelayRunTimer.reset();
    }
}

// Without a main task record there is nothing to go on with; the choice still holds.
void CampActivityController::onContinueTaskHandler() {
    ModulesDefine& m = ctx().modules();
    m.get<CampManager>().setActivityTaskState(true);
    const auto& task = m.get<TaskManager>().getMainTaskData();
    if (!task) {
        log_warn("continue the main task: the role has no main task");
        return;
    }
    dispatchGlobalEvent(Event::DO_TASK, Event::DoTaskRecord{task->getTaskId()});
}

void CampActivityController::onOpenNoviceGuideView(std::optional<double> delay) {
    // Unlike the walk, a request for the tip cancels the pending call before any condition is
    // read; tryOpenTip does all the checking.
    stopDelayRunTimer();
    if (!delay || *delay <= 0) {
        tryOpenTip();
        return;
    }
    mDelayRunTimer = ctx().game().timer().delayCallback(
        *delay,
        [](CampActivityController& c) {
            c.mDelayRunTimer.reset();
            c.tryOpenTip();
        },
        this);
}

void CampActivityController::tryOpenTip() {
    ModulesDefine& m = ctx().modules();
    if (!mActivityLiving || m.get<PlotController>().isPlaying() || !mCanShowView || !inSelfCampScene()) {
        return;
    }
    // Cleared before the view opens, so a stay shows the tip at most once, even if opening fails.
    mCanShowView = false;
    dispatchGlobalEvent(Event::STOP_FIGHT);
    dispatchGlobalEvent(Event::STOP_COUNTERATTACK);
    dispatchGlobalEvent(Event::STOP_AUTO_FIGHT);
    m.get<FindPathManager>().cancelAutoPath();
    m.get<RoleProxy>().stopMove();
    // A null result or a view of another type ends here, with the fight and the movement already
    // stopped.
    auto* tip = dynamic_cast<CampTaskTipView*>(ctx().game().ui().open(CampTaskTipView::kModuleName));
    if (!tip) {
        return;
    }
    tip->setActivityDesc(mActivityType);
    tip->addEventListener<&CampActivityController::onCloseTaskTipViewHandler>(Event::UI_CLOSE, this);
}

void CampActivityController::onCloseTaskTipViewHandler(const ViewTargetRecord& record) {
    // tryOpenTip adds this listener at each opening, so each close takes it off again.
    if (record.target) {
        record.target->removeEventListener<&CampActivityController::onCloseTaskTipViewHandler>(Event::UI_CLOSE,
                                                                                                 this);
    }
}
