/*
 * Holds the latest dungeon traces, finish time and target station, and announces new traces and
 * target changes. Each setter stores first and dispatches afterwards, so listeners can read the
 * new value.
 */
#include "game/campLand/model/CampLandDupManager.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"

void CampLandDupManager::setAtkDupTraceMsgData(DupTrace record) {
    mAtkDupTraceMsgData = std::move(record);
    dispatchEvent(LocalEvent::AtkDupTraceUpdate);
}

void CampLandDupManager::setLvUpDupTraceMsgData(DupTrace record) {
    mLvUpDupTraceMsgData = std::move(record);
    dispatchEvent(LocalEvent::LvUpDupTraceUpdate);
}

void CampLandDupManager::setCompleteTime() { mFinishTime = ctx().gameManager().getClientTime(); }

int64_t CampLandDupManager::getCompleteTimer() const {
    return mFinishTime ? *mFinishTime : ctx().gameManager().getClientTime();
}

void CampLandDupManager::setTargetSceneStationId(std::optional<int64_t> stationId) {
    // Only a held, equal id is skipped; clearing an already empty target is still announced.
    if (mTargetStationId && mTargetStationId == stationId) {
        return;
    }
    mTargetStationId = stationId;
    dispatchEvent(LocalEvent::TARGET_STATION_ID);
}

std::string CampLandDupManager::progressText(int64_t hundredths) {
    // Whole hundredths: at most two decimals, trailing zeros dropped.
    const int64_t whole = hundredths / 100;
    const int64_t frac = std::llabs(hundredths % 100);
    // Dividing -50 by 100 gives 0 and loses the sign, so it is put back: "-0.5%". 1505 gives
    // "15.05%".
    std::string text = (hundredths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (frac != 0) {
        text += '.';
        text += char('0' + frac / 10);
        if (frac % 10 != 0) {
            text += char('0' + frac % 10);
        }
    }
    return text + "%";
}
