/*
 * Loads the menu rows during construction, splits them by type into two lists ordered by position,
 * and keeps a red-point state per function id. A new state is stored before the global event goes
 * out, so a listener that reads it back gets the new value. Reading falls back to the new-function
 * flag when no true state is stored.
 */
#include "game/moduleOpen/model/MainMenuManager.h"

#include <algorithm>

#include "core/global/ConfigManager.h"
#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/ModuleOpenEvents.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"

MainMenuManager::MainMenuManager(AppContext& ctx) : Model(ctx) {
    const cfg::View table = ConfigManager::getConfig(kTable);
    for (int64_t id = 1;; ++id) {
        cfg::View row = table.getTable(id);
        if (!row) {
            break;
        }
        mAll.emplace_back(std::move(row));
    }
    // The lists hold pointers into mAll, so they are filled only once it is complete; adding rows
    // later could reallocate it and leave them dangling.
    for (const MainMenuConfigVo& vo : mAll) {
        if (vo.getType() == kTopType) {
            mTop.push_back(&vo);
        } else if (vo.getType() == kBottomType) {
            mBottom.push_back(&vo);
        }
    }
    const auto byPos = [](const MainMenuConfigVo* a, const MainMenuConfigVo* b) { return a->getPos() < b->getPos(); };
    std::stable_sort(mTop.begin(), mTop.end(), byPos);
    std::stable_sort(mBottom.begin(), mBottom.end(), byPos);
}

void MainMenuManager::setMainMenuRedPointState(int64_t functionId, bool state) {
    auto it = mRedPoints.find(functionId);
    if (it != mRedPoints.end() && it->second == state) {
        return;
    }
    mRedPoints[functionId] = state;
    ctx().globalEvents().dispatchEvent(Event::MAIN_MENU_REDPOINTS_CHANGE, functionId, state);
}

bool MainMenuManager::getMainMenuRedPointState(int64_t functionId) const {
    auto it = mRedPoints.find(functionId);
    if (it != mRedPoints.end() && it->second) {
        return true;
    }
    // Without a tip manager the answer is false.
    const auto* tips = ctx().modules().find<NewOpenTipManager>();
    return tips && tips->getFlagValue(static_cast<int>(functionId));
}
