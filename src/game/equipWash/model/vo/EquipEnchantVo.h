#pragma once
#include <cstdint>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// One enchant level, from a row of `equip_enchant`: what enchanting and breaking through cost.
class EquipEnchantVo {
public:
    void parseConfigData(const cfg::View& row);

    const std::vector<KeyValueVo>& getEnchantConsumeList() const { return mEnchantConsumeList; }
    const std::vector<KeyValueVo>& getBreakConsumeList() const { return mBreakConsumeList; }
    const std::vector<SynthesisEquipAddVo>& getBreakAddList() const { return mBreakAddList; }
    int64_t getBreakLimitStar() const { return mBreakLimitStar; }

private:
    std::vector<KeyValueVo> mEnchantConsumeList;
    std::vector<KeyValueVo> mBreakConsumeList;
    std::vector<SynthesisEquipAddVo> mBreakAddList;
    int64_t mBreakLimitStar = 0;
};
