#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

// A row of an arena rank reward table: its key and its `award` cells.
class AsynOneVsOneRankBaseVo : public BaseVo {
public:
    AsynOneVsOneRankBaseVo(int64_t index, cfg::View row);

    int64_t getIndex() const { return mIndex; }
    // The awards as display items in cell-key order, made on the first call and the same list
    // after it.
    const std::vector<PropsVo>& getAwardList() const;

private:
    int64_t mIndex;
    std::vector<RewardBaseVo> mRewardList;
    mutable std::optional<std::vector<PropsVo>> mAwarList;
};
