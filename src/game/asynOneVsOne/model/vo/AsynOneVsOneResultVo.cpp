/*
 * Builds a fight result from its message, with players and awards in message order.
 */
#include "game/asynOneVsOne/model/vo/AsynOneVsOneResultVo.h"

#include "AsynOneVsOneProtocol.pb.h"

namespace P = AsynOneVsOneProtocol;

AsynOneVsOneResultVo AsynOneVsOneResultVo::fromMsg(const P::SC_LX_1V1_RESULT& msg) {
    AsynOneVsOneResultVo vo;
    vo.isWin = msg.iswin() == 1;
    vo.isSeasonOut = msg.is_season_out() == 1;
    for (const P::pt_lx_result_member& r : msg.playerlist()) {
        // The entry is created in the list and filled there through the returned reference, so no
        // temporary is copied.
        vo.playerList.emplace_back().parseMsgData(r);
    }
    for (const auto& award : msg.awardlist()) {
        vo.awardlist.emplace_back().setPropsMsgData(award);
    }
    return vo;
}
