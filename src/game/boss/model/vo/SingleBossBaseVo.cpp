#include "game/boss/model/vo/SingleBossBaseVo.h"

#include "core/global/ConfigView.h"

void SingleBossBaseVo::parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) {
    BossBaseVo::parseConfigData(floor, floorRow, bossRow);
    mLimitVip = bossRow.getInt("vip_open");
    mLimitId = bossRow.getInt("item_open");
    mModelIndex = bossRow.getInt("boss_pox");
    mObstructIdArr.clear();
    if (const cfg::View doors = bossRow.getTable("obstruct")) {
        for (size_t i = 1; i <= doors.size(); ++i) {
            mObstructIdArr.push_back(doors.getInt(int64_t(i)));
        }
    }
}

BossConst::BossUnlockType SingleBossBaseVo::getUnlockType() const {
    if (mLimitVip > 0) {
        return BossConst::BossUnlockType::Vip;
    }
    if (mLimitId > 0) {
        return BossConst::BossUnlockType::Item;
    }
    return BossConst::BossUnlockType::None;
}
