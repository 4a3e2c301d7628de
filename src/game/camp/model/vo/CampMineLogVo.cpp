/*
 * Copies a mine log record into the entry and formats the fight value on request.
 */
#include "game/camp/model/vo/CampMineLogVo.h"

#include "CampMineProtocol.pb.h"
#include "core/utils/StringUtil.h"

void CampMineLogVo::parseMsgData(const CampMineProtocol::pt_camp_mine_log& record) {
    mId = record.id();
    mMineType = record.level();
    mLogType = record.type();
    mPlayerName = record.player_name();
    mHelperName = record.helper_name();
    mPlayerFight = record.fight();
    mPlayerZsLv = record.zslv();
    mPlayerCamp = record.player_camp();
    mTime = record.time();
}

std::string CampMineLogVo::getPlayerFight() const {
    // Only the returned text is shortened; the stored number stays exact for getPlayerFightValue.
    return ExtendString::convertFightNumber(static_cast<double>(mPlayerFight));
}
