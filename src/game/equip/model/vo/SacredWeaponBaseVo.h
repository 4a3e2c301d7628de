#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"

// A sacred weapon: a row of `sacredweapon_base`.
class SacredWeaponBaseVo : public BaseVo {
public:
    SacredWeaponBaseVo(int64_t tid, cfg::View row);

    int64_t getTid() const { return mTid; }
    std::string_view getSkillName() const { return getString("equip_explain"); }
    // Each entry: the target skill id, then the activated skill id.
    const std::vector<std::array<int64_t, 2>>& getSkillList() const { return mSkillList; }
    int64_t getAttMaxLv() const { return getInt("levelmax"); }
    // A percentage.
    int64_t getAddAttValue() const { return getInt("attr_show"); }
    std::string getAddAttValueStr() const { return std::to_string(getAddAttValue()) + "%"; }
    // The same weapon one star higher.
    int64_t getNextStarEquipTid() const { return getInt("next_equip"); }

private:
    int64_t mTid;
    std::vector<std::array<int64_t, 2>> mSkillList;
};
