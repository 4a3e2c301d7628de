#include "game/boss/worldBoss/model/vo/WorldBossBaseVo.h"

#include "core/global/ConfigView.h"

void WorldBossBaseVo::parseConfigData(int floor, const cfg::View& floorRow, const cfg::View& bossRow) {
    BossBaseVo::parseConfigData(floor, floorRow, bossRow);
    mJoinLev = floorRow.getInt("join_lev");
    mIsMild = floorRow.getInt("is_mild") == 1;
}
