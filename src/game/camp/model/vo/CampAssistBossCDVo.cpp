/*
 * Stores a boss's assist state as given, unset included, and absent counters as 0.
 */
#include "game/camp/model/vo/CampAssistBossCDVo.h"

void CampAssistBossCDVo::parseServierMsg(std::optional<int> state, const Record& record, int64_t) {
    mState = state;
    mNum = record.playerNum.value_or(0);
    mMaxNum = record.playerMaxNum.value_or(0);
    mSubTime = record.subTime.value_or(0);
}
