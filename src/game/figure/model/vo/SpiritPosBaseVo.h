#pragma once
#include <cstdint>
#include <set>

#include "core/framework/BaseVo.h"

// One spirit-stone hole (`grow_*_spirit_pos`, key hole 1 to 6).
class SpiritPosBaseVo : public BaseVo {
public:
    SpiritPosBaseVo(int64_t pos, cfg::View row) : BaseVo(std::move(row)), mPos(pos) {
        if (cfg::View list = this->row().getTable("list")) {
            for (size_t i = 1; i <= list.size(); ++i) {
                mStones.insert(list.getTable(int64_t(i)).getInt("tid"));
            }
        }
    }

    int64_t getPos() const { return mPos; }
    // The role's rebirth level at which the hole opens.
    int64_t getZhuansheng() const { return getInt("zhuansheng"); }
    // The stones that fit.
    const std::set<int64_t>& getStoneSet() const { return mStones; }

private:
    int64_t mPos;
    std::set<int64_t> mStones;
};
