#include "game/dup/model/TowerMainManager.h"

#include "game/dup/DupEvents.h"

bool TowerMainManager::getThingTipStateByType(int64_t type) const {
    auto it = mThingTips.find(type);
    return it != mThingTips.end() && it->second;
}

void TowerMainManager::setThingTipStateByType(int64_t type, bool state) {
    if (getThingTipStateByType(type) == state) {
        return;
    }
    mThingTips[type] = state;
    dispatchGlobalEvent(Event::DUP_RED_UPDATE);
}
