/*
 * Reads one add-equipment requirement and derives the id of where to get such a piece.
 */
#include "game/synthesis/model/vo/SynthesisEquipAddVo.h"

#include <algorithm>

void SynthesisEquipAddVo::parseConfigData(const cfg::View& entry) {
    mPosList.clear();
    if (cfg::View pos = entry.getTable("pos")) {
        for (size_t i = 1; i <= pos.size(); ++i) {
            mPosList.push_back(pos.getInt(int64_t(i)));
        }
    }
    mColor = entry.getInt("default_color");
    // A missing field must become -1, since getHasZsLimit takes 0 as a real limit.
    mZsLv = entry.has("zhuansheng") ? entry.getInt("zhuansheng") : -1;
    mStar = entry.getInt("star");
    mNum = entry.getInt("num");
}

int64_t SynthesisEquipAddVo::getAccessId() const {
    // Tier 3 and first position 5 give 1305; no tier limit and no positions give 1000.
    return 1000 + std::max<int64_t>(mZsLv, 0) * 100 + (mPosList.empty() ? 0 : mPosList.front());
}
