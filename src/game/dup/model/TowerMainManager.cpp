/*
 * Keeps one red point state per hub tab and lights the main menu's dungeon entry while at least
 * one is true.
 */
#include "game/dup/model/TowerMainManager.h"

#include "core/global/ModulesDefine.h"
#include "game/dup/DupEvents.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"

bool TowerMainManager::getThingTipStateByType(int64_t tabType) const {
    auto it = mThingTips.find(tabType);
    return it != mThingTips.end() && it->second;
}

void TowerMainManager::setThingTipState(int64_t tabType, bool state) {
    auto it = mThingTips.find(tabType);
    if (it != mThingTips.end() && it->second == state) {
        return;
    }
    // The state is stored before the menu is refreshed, since getDupRedState reads this map. With
    // tab 1 true and tab 2 turning false, the entry stays lit.
    mThingTips[tabType] = state;
    checkDupRedState();
    dispatchGlobalEvent(Event::DUP_RED_UPDATE);
}

bool TowerMainManager::getDupRedState() const {
    for (const auto& [type, state] : mThingTips) {
        if (state) {
            return true;
        }
    }
    return false;
}

void TowerMainManager::checkDupRedState() {
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(ModuleOpenConst::FunctionId::Dup, getDupRedState());
}
