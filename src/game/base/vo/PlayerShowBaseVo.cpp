#include "game/base/vo/PlayerShowBaseVo.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/role/ServerRecord.h"
#include "game/role/model/RoleManager.h"

void PlayerShowBaseVo::parseMsgVo(const DynValue& record) {
    using ServerRecord::intField;
    mPlayerID = intField(record, "player_id");
    mPlayerName = ServerRecord::textField(record, "name");
    mCareer = intField(record, "career");
    mSex = intField(record, "sex");
    mLevel = intField(record, "lvl");
    mHeadIcon = intField(record, "head_icon");
    mVipLevel = intField(record, "vip_level");
    mCampNoble = intField(record, "camp_noble");
    mCampId = intField(record, "camp_id");
}

bool PlayerShowBaseVo::isRole() const {
    return mPlayerID && *mPlayerID == AppContext::current().modules().get<RoleManager>().getRoleBaseVo().getID();
}
