#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/base/vo/PlayerShowBaseVo.h"

namespace AsynOneVsOneProtocol {
class pt_lx_report;
}

// A battle report. `leftVo` is the own side, `rightVo` the other; a side the record lacks
// stays empty. `score` is the size of the change, without sign.
struct AsynOneVsOneReportVo {
    static constexpr std::string_view kModuleName = "AsynOneVsOneReportVo";

    int64_t time = 0;
    bool isWin = false;
    int64_t score = 0;
    std::optional<PlayerShowBaseVo> leftVo;
    std::optional<PlayerShowBaseVo> rightVo;
    // The own side challenged: its record came first.
    bool isAttack = false;

    static AsynOneVsOneReportVo fromMsg(const AsynOneVsOneProtocol::pt_lx_report& record);
};
