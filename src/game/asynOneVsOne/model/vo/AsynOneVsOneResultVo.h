#pragma once
#include <string_view>
#include <vector>

#include "game/asynOneVsOne/model/vo/AsynOneVsOneResultMemberInfoVo.h"
#include "game/props/model/vo/PropsVo.h"

namespace AsynOneVsOneProtocol {
class SC_LX_1V1_RESULT;
}

// The result of one fight. With `isSeasonOut` the score and place did not change.
struct AsynOneVsOneResultVo {
    static constexpr std::string_view kModuleName = "AsynOneVsOneResultVo";

    bool isWin = false;
    std::vector<AsynOneVsOneResultMemberInfoVo> playerList;
    std::vector<PropsVo> awardlist;
    bool isSeasonOut = false;

    static AsynOneVsOneResultVo fromMsg(const AsynOneVsOneProtocol::SC_LX_1V1_RESULT& msg);
};
