#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One gem: a row of `equip_stone_cfg`, keyed by the gem's item template id.
class EquipGemBaseVo : public BaseVo {
public:
    EquipGemBaseVo(int64_t tid, cfg::View row);

    int64_t getTid() const { return mTid; }
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    // The positions whose pieces take it; {0} for a gem of shields and armours only.
    const std::vector<int64_t>& getPosList() const { return mPosList; }
    const std::vector<int64_t>& getShieldTidList() const { return mShieldTidList; }
    const std::vector<int64_t>& getArmorTidList() const { return mArmorTidList; }
    int64_t getLevel() const { return mLevel; }
    int64_t getType() const { return mType; }
    // Only sacred weapons take it.
    bool getIsSacredWeapon() const { return mIsSacredWeapon; }

private:
    int64_t mTid;
    int64_t mLevel;
    int64_t mType;
    bool mIsSacredWeapon;
    std::vector<KeyValueVo> mAttList;
    std::vector<int64_t> mPosList;
    std::vector<int64_t> mShieldTidList;
    std::vector<int64_t> mArmorTidList;
};
