#include "game/activity/model/LimitActivityManager.h"

#include "core/global/ModulesDefine.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

ActivityConst::LimitActivityState LimitActivityManager::getStateById(int64_t id) const {
    if (auto f = mFunctionIds.find(id); f != mFunctionIds.end()) {
        const auto* open = ctx().modules().find<ModuleOpenManager>();
        if (!open || !open->getIsModuleOpenByTid(f->second)) {
            return ActivityConst::LimitActivityState::NotOpen;
        }
    }
    auto it = mStates.find(id);
    return it == mStates.end() ? ActivityConst::LimitActivityState::NotStar : it->second;
}
