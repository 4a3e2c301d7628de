#include "game/placeBoss/model/PlaceBossManager.h"

const PlaceBossManager::CheckPoint* PlaceBossManager::getCheckPointInfo(int64_t checkPointId) const {
    auto it = mCheckPoints.find(checkPointId);
    return it == mCheckPoints.end() ? nullptr : &it->second;
}

const PlaceBossManager::FortInfo* PlaceBossManager::getFortInfo(int64_t fortId) const {
    auto it = mForts.find(fortId);
    return it == mForts.end() ? nullptr : &it->second;
}

std::optional<std::string> PlaceBossManager::getFloorName(int64_t floor) const {
    auto it = mFloorNames.find(floor);
    if (it == mFloorNames.end()) {
        return std::nullopt;
    }
    return it->second;
}
