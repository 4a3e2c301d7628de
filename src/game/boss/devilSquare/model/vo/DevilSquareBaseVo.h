#pragma once
#include <cstdint>
#include <string>

#include "game/boss/model/vo/BossBaseVo.h"

namespace cfg {
class View;
}

// One boss group of the wild lands, from a map row of `square_config` and one boss row of its
// `mon_list`. Its id is the boss group, not a monster template; every group stands on floor 1.
class DevilSquareBaseVo : public BossBaseVo {
public:
    // The shared fields come from the boss row as for every mode; the position, revival period,
    // gold costs and double-drop flag are not in this table and stay unset.
    void parseConfigData(int floor, int64_t group, const cfg::View& floorRow, const cfg::View& bossRow);

    int64_t getGroup() const { return mGroup; }
    // "super_" before the icon of a super boss.
    std::string getIcon() const override;
    bool getIsSuper() const { return mIsSuper; }
    int64_t getModelId() const { return mModelId; }
    int64_t getLeftWeapon() const { return mLeftWeapon; }
    int64_t getRightWeapon() const { return mRightWeapon; }
    const std::string& getName() const { return mName; }
    int64_t getNeedLvl() const { return mNeedLvl; }
    // Entries a day without the bought ones, and how many can be bought a day.
    int64_t getDayTimes() const { return mDayTimes; }
    int64_t getDayExtendTimes() const { return mDayExtendTimes; }
    int64_t getExtendBuyCost() const { return mExtendBuyCost; }

private:
    using BossBaseVo::parseConfigData;

    int64_t mGroup = 0;
    bool mIsSuper = false;
    int64_t mModelId = 0;
    int64_t mLeftWeapon = 0;
    int64_t mRightWeapon = 0;
    std::string mName;
    int64_t mNeedLvl = 0;
    int64_t mDayTimes = 0;
    int64_t mDayExtendTimes = 0;
    int64_t mExtendBuyCost = 0;
};
