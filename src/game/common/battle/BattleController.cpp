/*
 * Runs the countdown before a fight from three global events and keeps the character's lock in
 * step with it. The show handler opens or reuses the window, starts its count and then locks. At
 * zero the window announces the close event itself, and that handler unlocks and plays the start
 * sound. Leaving the scene or restarting the game ends an open countdown without the sound.
 */
#include "game/common/battle/BattleController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/global/Audio.h"
#include "game/common/CommonEvents.h"
#include "game/common/battle/view/StartCountDown.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneEvents.h"
#include "game/scene/URLManager.h"

void BattleController::listNotification() {
    addGlobalEventHandler<&BattleController::onShowStartCountDownHandler>(Event::SHOW_START_COUNTDOWN);
    addGlobalEventHandler<&BattleController::onCloseStartCountDownHandler>(Event::CLOSE_START_COUNTDOWN);
    addGlobalEventHandler<&BattleController::onLeaveSceneHandler>(Event::LEAVE_SCENE);
}

void BattleController::onGameRestartedHandler() { onLeaveSceneHandler(); }

void BattleController::onShowStartCountDownHandler(int64_t seconds, std::optional<bool> lock) {
    UI& ui = ctx().game().ui();
    auto* view = dynamic_cast<StartCountDown*>(ui.getOpenedUI(StartCountDown::kModuleName));
    if (!view) {
        view = ui.open<StartCountDown>();
    }
    view->setCountDown(seconds);
    // An empty lock compares unequal to false, so only an explicit false leaves the character
    // free.
    if (lock == false) {
        return;
    }
    ctx().modules().get<RoleManager>().lock(-1);
}

void BattleController::onCloseStartCountDownHandler() {
    UI& ui = ctx().game().ui();
    // After a full count the window has called close() on itself before this event, so it may no
    // longer be open.
    if (ui.isOpened(StartCountDown::kModuleName)) {
        ui.close(StartCountDown::kModuleName);
    }
    // Always, also without a lock of its own: a caller may start the countdown unlocked and
    // rely on the close to free the character.
    ctx().modules().get<RoleManager>().unlock();
    ctx().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(kStartSound)), 1, 1);
}

void BattleController::onLeaveSceneHandler() {
    UI& ui = ctx().game().ui();
    if (!ui.isOpened(StartCountDown::kModuleName)) {
        return;
    }
    ui.close(StartCountDown::kModuleName);
    ctx().modules().get<RoleManager>().unlock();
}
