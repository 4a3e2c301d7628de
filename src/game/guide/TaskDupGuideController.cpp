/*
 * Watches the player's hit points in one dungeon scene and starts the riding guide once they are
 * low enough. The start event arms the listeners on the role's record, each change runs setHp, and
 * the stop event disarms them and allows another trigger.
 */
#include "game/guide/TaskDupGuideController.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/LivethingVoEvent.h"
#include "game/scene/SceneManager.h"
#include "game/task/TaskEvents.h"

TaskDupGuideController::~TaskDupGuideController() { disarm(); }

void TaskDupGuideController::listNotification() {
    addGlobalEventHandler<&TaskDupGuideController::onStartTaskDupCheckHandler>(Event::START_TASK_DUP_CHECK);
    addGlobalEventHandler<&TaskDupGuideController::onStopTaskDupCheckHandler>(Event::STOP_TASK_DUP_CHECK);
}

void TaskDupGuideController::onStartTaskDupCheckHandler() {
    if (ctx().modules().get<SceneManager>().curSceneTid() != kGuideScene) {
        return;
    }
    // Registering twice is one listener.
    mRecord = ctx().modules().get<RoleManager>().getRoleBaseVoPtr();
    // Either value can change the ratio, so both are heard. Arming does not test the current
    // ratio; the first change does.
    mRecord->addEventListener<&TaskDupGuideController::onHpChangeHandler>(LivethingVoEvent::MAX_HP_CHANGE, this);
    mRecord->addEventListener<&TaskDupGuideController::onHpChangeHandler>(LivethingVoEvent::SHOW_HP_CHANGE, this);
}

void TaskDupGuideController::onStopTaskDupCheckHandler() {
    mTriggered = false;
    disarm();
}

// The record is held until both listeners are off, and a second call does nothing.
void TaskDupGuideController::disarm() {
    if (!mRecord) {
        return;
    }
    mRecord->removeEventListener<&TaskDupGuideController::onHpChangeHandler>(LivethingVoEvent::MAX_HP_CHANGE, this);
    mRecord->removeEventListener<&TaskDupGuideController::onHpChangeHandler>(LivethingVoEvent::SHOW_HP_CHANGE, this);
    mRecord.reset();
}

void TaskDupGuideController::onHpChangeHandler() { setHp(); }

void TaskDupGuideController::setHp() {
    if (mTriggered || !mRecord) {
        return;
    }
    // At a maximum of 1000, 800 passes (4000 <= 4000) and 801 does not (4005).
    if (reachesRidingGuide(mRecord->getShowHP(), mRecord->getMaxHp())) {
        // Set before the dispatch, so a hit point change raised during it cannot start the guide
        // twice.
        mTriggered = true;
        dispatchGlobalEvent(Event::GUIDE_MODULE_START, GuideConst::GuideType::RidingHorse, std::optional<int64_t>());
    }
}
