#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

// A row of `lx_1v1_camp_week_rank_award` (the key is the faction's place), and the base of
// the attendance rows: awards per rebirth tier.
class AsynOneVsOneCampRankBaseVo : public BaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneCampRankBaseVo";
    AsynOneVsOneCampRankBaseVo(int64_t index, cfg::View row);

    int64_t getIndex() const { return mIndex; }
    // The tier's awards as display items in cell-key order, made on the first call for the
    // tier and the same list after it; empty for a tier the row lacks.
    const std::vector<PropsVo>& getAwardListByZsLv(int64_t tier) const;

private:
    int64_t mIndex;
    std::map<int64_t, std::vector<RewardBaseVo>> mZsRewardAwardList;
    mutable std::map<int64_t, std::vector<PropsVo>> mZsRewardList;
};
