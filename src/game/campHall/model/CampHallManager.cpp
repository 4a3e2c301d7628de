#include "game/campHall/model/CampHallManager.h"

std::optional<std::string> CampHallManager::getStepName(int64_t rankId) const {
    auto it = mStepNames.find(rankId);
    if (it == mStepNames.end()) {
        return std::nullopt;
    }
    return it->second;
}
