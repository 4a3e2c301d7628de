#include "game/asynOneVsOne/model/vo/AsynOneVsOnePanelVo.h"

#include <algorithm>

std::optional<int64_t> AsynOneVsOnePanelVo::getPriceByNum(int64_t num) const {
    if (mItemPrices.empty()) {
        return std::nullopt;
    }
    const auto rungs = static_cast<int64_t>(mItemPrices.size());
    int64_t total = 0;
    // Tickets b+1 .. b+num, 1-based; a count the server sent below 0 still starts at rung 1.
    for (int64_t k = mHasBuyNum + 1; k <= mHasBuyNum + num; ++k) {
        total += mItemPrices[static_cast<size_t>(std::clamp<int64_t>(k, 1, rungs) - 1)];
    }
    return total;
}
