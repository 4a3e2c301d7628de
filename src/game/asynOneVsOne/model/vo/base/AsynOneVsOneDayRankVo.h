#pragma once
#include <string_view>

#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneRankBaseVo.h"

// A row of `lx_1v1_day_rank_award`: the places `min_rank` to `max_rank`, both included.
class AsynOneVsOneDayRankVo : public AsynOneVsOneRankBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneDayRankVo";
    using AsynOneVsOneRankBaseVo::AsynOneVsOneRankBaseVo;

    int64_t getMinRank() const { return getInt("min_rank"); }
    int64_t getMaxRank() const { return getInt("max_rank"); }
    bool covers(int64_t place) const { return getMinRank() <= place && place <= getMaxRank(); }
};
