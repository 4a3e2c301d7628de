/*
 * Fills one boss group's record by combining the map row's entry rules with the boss row's
 * identity and looks.
 */
#include "game/boss/devilSquare/model/vo/DevilSquareBaseVo.h"

#include "core/global/ConfigValue.h"
#include "core/global/ConfigView.h"

void DevilSquareBaseVo::parseConfigData(int floor, int64_t group, const cfg::View& floorRow,
                                        const cfg::View& bossRow) {
    BossBaseVo::parseConfigData(floor, floorRow, bossRow);
    // Set after the shared parse, so that the group is the id that remains.
    setBossTid(group);
    mGroup = group;
    mIsSuper = bossRow.getInt("is_super") == 1;
    mModelId = bossRow.getInt("cid");
    mLeftWeapon = bossRow.getInt("left_weapon");
    mRightWeapon = bossRow.getInt("right_weapon");
    mName = std::string(bossRow.getString("name"));
    mNeedLvl = floorRow.getInt("level");
    mDayExtendTimes = floorRow.getInt("day_times");
    // The ceiling includes the bought entries: a ceiling of 5 with 2 purchasable leaves 3.
    mDayTimes = floorRow.getInt("ceiling") - mDayExtendTimes;
    // The cost may be written as a number or as a list of goods; only a number is kept.
    const cfg::Value* cost = floorRow.get("tickets");
    // A missing cost and a list of goods both give 0.
    mExtendBuyCost = cost != nullptr && cost->isInt() ? cost->intValue() : 0;
}

std::string DevilSquareBaseVo::getIcon() const {
    return mIsSuper ? "super_" + BossBaseVo::getIcon() : BossBaseVo::getIcon();
}
