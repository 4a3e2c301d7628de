#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"

#include <algorithm>

#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/ModuleOpenEvents.h"

bool AsynOneVsOneManager::getFlagValue(FlagKey key) const {
    auto it = mFlags.find(key);
    return it != mFlags.end() && it->second;
}

void AsynOneVsOneManager::setFlagValue(FlagKey key, bool value) {
    if (getFlagValue(key) == value) {
        return;
    }
    mFlags[key] = value;
    const bool any = std::any_of(mFlags.begin(), mFlags.end(), [](const auto& e) { return e.second; });
    ctx().globalEvents().dispatchEvent(Event::SET_MAIN_MENU_REDPOINTS_STATE, ModuleOpenConst::FunctionId::AsynOneVsOne,
                                       any);
}
