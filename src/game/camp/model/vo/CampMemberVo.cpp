/*
 * Copies a member record over the whole entry.
 */
#include "game/camp/model/vo/CampMemberVo.h"

#include "pt.pb.h"

void CampMemberVo::parseServerData(const pt::pt_camp_member& record) {
    mPlayerId = record.player_id();
    mName = record.name();
    mHeadIcon = record.head_icon();
    mLevel = record.lvl();
    mCareer = record.career();
    mKnighthood = record.knighthood();
    mFight = record.fight();
    // Goes through the setter, which turns the number into a bool: 2 would count as offline.
    setIsOnline(record.is_online());
    mOfflineTime = record.offline_time();
    mExp = record.exp();
}
