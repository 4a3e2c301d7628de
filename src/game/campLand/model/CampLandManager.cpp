#include "game/campLand/model/CampLandManager.h"

void CampLandManager::addCompleteStation(int64_t stationId) {
    mCompleteStations.push_back(stationId);
    dispatchEvent(LocalEvent::STATION_COMPLETE_NUM_CHANAGE);
}

std::optional<int64_t> CampLandManager::getCompleteStationId() {
    std::optional<int64_t> id;
    if (!mCompleteStations.empty()) {
        id = mCompleteStations.back();
        mCompleteStations.pop_back();
    }
    dispatchEvent(LocalEvent::STATION_COMPLETE_NUM_CHANAGE);
    return id;
}

void CampLandManager::setStationAwardInfo(std::map<int64_t, int64_t> awards) {
    mStationAwards = std::move(awards);
    dispatchEvent(LocalEvent::AWARD_STATION_CHANGE);
}

std::vector<int64_t> CampLandManager::getNewStationList(int64_t camp, int64_t campLevel) const {
    auto stations = mStationsByLevel.find(camp);
    if (stations == mStationsByLevel.end()) {
        return {};
    }
    auto level = stations->second.find(campLevel);
    return level == stations->second.end() ? std::vector<int64_t>{} : level->second;
}
