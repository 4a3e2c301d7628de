/*
 * Overwrites all fields of a rob-list entry from one server record.
 */
#include "game/camp/model/vo/CampMineLootVo.h"

#include "CampMineProtocol.pb.h"

void CampMineLootVo::parseMsgData(const CampMineProtocol::pt_camp_mine_loot& record) {
    mId = record.mine_id();
    mPlayerId = record.player_id();
    mCareer = record.career();
    mName = record.player_name();
    mLv = record.player_level();
    mFight = record.fight();
    mCamp = record.camp();
    // The mine type comes from `pick_level`, unrelated to the player's level above.
    mMineType = record.pick_level();
    mZsLv = record.zslv();
}
