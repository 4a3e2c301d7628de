/*
 * Copies a server attribute record into the object and fetches its display name only on demand.
 */
#include "game/dup/tower/model/vo/TowerAttVo.h"

#include "TowerProtocol.pb.h"
#include "game/att/AttConst.h"

void TowerAttVo::parseServerTowerAttMsg(const TowerProtocol::pt_tower_attr& record, int64_t curFloor) {
    // A changed key drops the cached name, so getAttName looks it up again.
    if (record.attr_key() != mAttKey) {
        mNamed = false;
    }
    mAttKey = record.attr_key();
    mValue = record.value();
    mLevel = record.level();
    mNeedStar = record.need_star();
    mNeedFloor = record.need_floor();
    mCurFloor = curFloor;
}

const std::string& TowerAttVo::getAttName() const {
    if (!mNamed) {
        mNamed = true;
        mName = AttConst::getAttStr(mAttKey);
    }
    return mName;
}
