/*
 * Fills a player's summary from a server record. A parse overwrites each field, so values given
 * earlier through the setters do not survive it.
 */
#include "game/common/vo/PlayerInfoVo.h"

#include "game/role/ServerRecord.h"

void PlayerInfoVo::parseMsgData(const DynValue& record) {
    using ServerRecord::intField;
    mPlayerId = intField(record, "player_id");
    mName = ServerRecord::textField(record, "name");
    mCareer = intField(record, "career");
    mLv = intField(record, "lvl");
    mZhuanShengLv = intField(record, "zhuansheng");
    mFight = intField(record, "fight");
    mSex = intField(record, "sex");
    mVipLv = intField(record, "vip");
    mHeadIcon = intField(record, "avatar_id");
}
