/*
 * Merges the next floor's state and the waiting activity reward into the trial tower's single red
 * point, and passes it on only when the merged value changes.
 */
#include "game/dup/model/TowersManager.h"

#include "core/global/ModulesDefine.h"
#include "game/activity/model/TowersActivityManager.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/mainui/model/MainMenuManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"

bool TowersManager::towerLimitTimeActivityRedState() const {
    return ctx().modules().get<TowersActivityManager>().getRewardState() == 1;
}

void TowersManager::redPointTower() {
    const bool red = towerFloorRedState() || towerLimitTimeActivityRedState();
    if (red == mRed) {
        return;
    }
    // Stored before others are told, so a listener that asks getRedPointTower, or calls
    // redPointTower again, already meets the new value.
    mRed = red;
    auto& hub = ctx().modules().get<TowerMainManager>();
    hub.setThingTipStateByType(TowerConst::TabType::Towers.type, red);
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::Tower, red);
    hub.dispatchEvent(TowerMainManager::LocalEvent::RED_POINT_CHANGE);
}
