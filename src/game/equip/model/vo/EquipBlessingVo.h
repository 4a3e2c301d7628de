#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// The blessing of one tier and position: a row of `equip_wish`.
class EquipBlessingVo : public BaseVo {
public:
    explicit EquipBlessingVo(cfg::View row);

    int getPos() const { return mPos; }
    int getZsLv() const { return mZsLv; }
    // The attributes granted, in display order.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // Template id and count.
    const std::vector<KeyValueVo>& getMaterialList() const { return mMaterialList; }

private:
    int mPos;
    int mZsLv;
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mMaterialList;
};
