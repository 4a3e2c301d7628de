#pragma once
#include <string_view>

#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneDayRankVo.h"

// A row of `lx_1v1_week_rank_award`, read as a daily row.
class AsynOneVsOneWeekRankVo : public AsynOneVsOneDayRankVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneWeekRankVo";
    using AsynOneVsOneDayRankVo::AsynOneVsOneDayRankVo;
};
