#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// The price of one rebirth: a row of `equip_rebirth_consume`, for a tier, its positions and the
// rebirth count it leads to.
class EquipRebirthVo : public BaseVo {
public:
    explicit EquipRebirthVo(cfg::View row);

    int getZsLv() const { return mZsLv; }
    const std::vector<int64_t>& getPosList() const { return mPosList; }
    // The row of times n is the price of the n-th rebirth.
    int getTimes() const { return mTimes; }
    // Template id and count.
    const std::vector<KeyValueVo>& getMaterialList() const { return mMaterialList; }
    const std::vector<SynthesisEquipAddVo>& getAddList() const { return mAddList; }

private:
    int mZsLv;
    int mTimes;
    std::vector<int64_t> mPosList;
    std::vector<KeyValueVo> mMaterialList;
    std::vector<SynthesisEquipAddVo> mAddList;
};
