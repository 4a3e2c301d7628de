/*
 * Keeps one red flag per figure tab and passes changes on to the main menu and the event bus. The
 * weapon tab's flag is first merged from the reports in mWeaponRedDic, then takes the same path as
 * a plain tab's flag through setRedPointState. Readers get the stored flag or, failing that, the
 * new-function flag.
 */
#include "game/figure/model/FigureMainManager.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/figure/FigureEvents.h"
#include "game/figure/model/FigureBaseManager.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/GrowRightWeaponManager.h"
#include "game/figure/model/WingManager.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/NewOpenTipManager.h"

void FigureMainManager::setWeaponTabRedPoint(int64_t functionId, bool state) {
    mWeaponRedDic[functionId] = state;
    bool red = false;
    for (const auto& [id, flag] : mWeaponRedDic) {
        // All stored flags are merged again, so one hand going dark cannot clear the tab while the
        // other is still red.
        red = red || flag;
    }
    setRedPointState(int(FigureConst::TabType::WeaponTab.type), red);
}

void FigureMainManager::setRedPointState(int tabType, bool state) {
    auto it = mRedPointData.find(tabType);
    if (it != mRedPointData.end() && it->second == state) {
        return;
    }
    // Stored before the menu and the listeners are told, so a listener that reads the flag back
    // gets the new value.
    mRedPointData[tabType] = state;
    if (std::optional<int64_t> functionId = FigureConst::getFunctionIdByType(tabType)) {
        if (auto* menu = ctx().modules().find<MainMenuManager>()) {
            menu->setMainMenuRedPointState(*functionId, state);
        }
    }
    ctx().globalEvents().dispatchEvent(Event::UPDATE_FIGURE_REDPOINTS, tabType, state);
}

bool FigureMainManager::getRedPointState(int tabType) const {
    if (auto it = mRedPointData.find(tabType); it != mRedPointData.end() && it->second) {
        return true;
    }
    // A stored false also ends up here, so a tab can read as red although its last report was not.
    const std::optional<int64_t> functionId = FigureConst::getFunctionIdByType(tabType);
    const auto* tips = ctx().modules().find<NewOpenTipManager>();
    return functionId && tips && tips->getFlagValue(int(*functionId));
}

IGrowthLine& FigureMainManager::getManagerByTabType(int tabType) const {
    ModulesDefine& m = ctx().modules();
    if (tabType == FigureConst::TabType::Wing.type) {
        return m.get<WingManager>();
    }
    if (tabType == FigureConst::TabType::WeaponTab.type) {
        return m.get<GrowRightWeaponManager>();
    }
    return m.get<FigureBaseManager>();
}
