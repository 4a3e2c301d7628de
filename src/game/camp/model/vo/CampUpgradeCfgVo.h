#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// A faction level of `camp_union`; its privileges (`according`) are not read.
class CampUpgradeCfgVo : public BaseVo {
public:
    CampUpgradeCfgVo(int64_t level, cfg::View row) : BaseVo(std::move(row)), mLevel(level) {}

    int64_t getLevel() const { return mLevel; }
    // The experience from this level to the next.
    int64_t getUpgradeExp() const { return getInt("exp"); }
    // The highest academy pet-skill level at this faction level.
    int64_t getStudyPetMaxLev() const { return getInt("lvmax"); }

private:
    int64_t mLevel;
};
