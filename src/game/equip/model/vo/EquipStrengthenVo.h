#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

// One strengthen level of a position: a row of `equip_strengthen`. The attributes are the
// totals at the level; the costs are the price from the level below.
class EquipStrengthenVo : public BaseVo {
public:
    explicit EquipStrengthenVo(cfg::View row);

    int getPos() const { return mPos; }
    int getLevel() const { return mLevel; }
    // The least star the piece needs to reach the level; jewellery is exempt.
    int64_t getLimitStar() const { return mLimitStar; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // Template id and count.
    const std::vector<KeyValueVo>& getMaterialList() const { return mMaterialList; }
    const std::vector<SynthesisEquipAddVo>& getAddList() const { return mAddList; }
    // The 1-based place of the special attribute in the attribute list.
    int64_t getRareAttrIndex() const { return mRareAttrIndex; }
    // The level at which the special attribute next changes; 0 at the top.
    int64_t getNextLv() const { return mNextLv; }

private:
    int mPos;
    int mLevel;
    int64_t mLimitStar;
    int64_t mRareAttrIndex;
    int64_t mNextLv;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mMaterialList;
    std::vector<SynthesisEquipAddVo> mAddList;
};
