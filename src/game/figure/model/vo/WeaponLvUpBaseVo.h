#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One weapon level (`grow_*_upgrade`, key tid * 1000 + level): totals for the level.
class WeaponLvUpBaseVo : public BaseVo {
public:
    explicit WeaponLvUpBaseVo(cfg::View row)
        : BaseVo(std::move(row)), mAttList(FigureRows::sortedAttList(this->row(), "attr")),
          mSpeAttList(FigureRows::sortedAttList(this->row(), "spe_attr")) {}

    int64_t getLv() const { return getInt("lv"); }
    // Sorted by attribute id.
    const std::vector<KeyValueVo>& getAttList() const { return mAttList; }
    const std::vector<KeyValueVo>& getSpeAttList() const { return mSpeAttList; }
    // Materials to go from this level to the next.
    int64_t getNeedCount() const { return getInt("need_count"); }

private:
    std::vector<KeyValueVo> mAttList;
    std::vector<KeyValueVo> mSpeAttList;
};
