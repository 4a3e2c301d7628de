#include "game/camp/model/CampMineManager.h"

void CampMineManager::setMainIsRemind(bool remind) {
    if (mRemind == remind) {
        return;
    }
    mRemind = remind;
    dispatchEvent(LocalEvent::MAIN_REMIND_STATE_CHANGE);
}

void CampMineManager::setMainLogRemindParam(std::optional<LogRemind> param) {
    mLogRemind = param;
    dispatchEvent(LocalEvent::MAIN_REMIND_LOG_PARAM_CHANGE);
}

void CampMineManager::setDigInfo(int64_t leftDigTimes, bool digging) {
    mLeftDigTimes = leftDigTimes;
    mDigging = digging;
    dispatchEvent(LocalEvent::INFO_CHANGE);
}
