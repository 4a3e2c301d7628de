#include "game/activity/model/LimitActivityManager.h"

ActivityConst::LimitActivityState LimitActivityManager::getStateById(int64_t id) const {
    auto it = mStates.find(id);
    return it == mStates.end() ? ActivityConst::LimitActivityState::NotStar : it->second;
}
