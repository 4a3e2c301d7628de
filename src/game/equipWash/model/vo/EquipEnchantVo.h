#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// One enchant level, a row of `equip_enchant`: what enchanting and breaking through cost.
class EquipEnchantVo : public BaseVo {
public:
    EquipEnchantVo(int64_t lv, cfg::View row);

    int64_t getLv() const { return mLv; }
    // (tid, num), in table order.
    const std::vector<KeyValueVo>& getEnchantConsumeList() const { return mEnchantConsumeList; }
    const std::vector<KeyValueVo>& getBreakConsumeList() const { return mBreakConsumeList; }
    // The spare pieces a breakthrough from this level gives up.
    const std::vector<SynthesisEquipAddVo>& getBreakAddList() const { return mBreakAddList; }
    // The star a piece that is no jewellery needs to break through from this level.
    int64_t getBreakLimitStar() const { return getInt("limit_star"); }

private:
    int64_t mLv = 0;
    std::vector<KeyValueVo> mEnchantConsumeList;
    std::vector<KeyValueVo> mBreakConsumeList;
    std::vector<SynthesisEquipAddVo> mBreakAddList;
};
