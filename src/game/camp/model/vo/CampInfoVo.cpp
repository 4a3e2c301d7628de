/*
 * Stores the faction's values and announces level changes on the bus.
 */
#include "game/camp/model/vo/CampInfoVo.h"

#include "core/global/GlobalEventSet.h"
#include "game/camp/CampEvents.h"

void CampInfoVo::parseServerData(int64_t camp, int64_t level, int64_t curExp, std::string notice, int64_t yesterdayExp,
                                 int64_t memberNum) {
    mCamp = camp;
    mLevel = level;
    mCurExp = curExp;
    mNotice = std::move(notice);
    mYesterdayExp = yesterdayExp;
    mMemberNum = memberNum;
}

void CampInfoVo::setLevel(int64_t level) {
    if (level == mLevel) {
        return;
    }
    // Stored before the dispatch, so listeners read the new level; 0 to 1 is silent, 1 to 2
    // dispatches.
    mLevel = level;
    if (level > 1) {
        mBus.dispatchEvent(Event::CAMP_LEVEL_UP);
    }
}
