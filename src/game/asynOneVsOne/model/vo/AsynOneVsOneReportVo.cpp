/*
 * Turns a battle record into a report. Players go to the own or the other side by isRole, while
 * their order in the record decides only isAttack.
 */
#include "game/asynOneVsOne/model/vo/AsynOneVsOneReportVo.h"

#include "AsynOneVsOneProtocol.pb.h"

namespace P = AsynOneVsOneProtocol;

AsynOneVsOneReportVo AsynOneVsOneReportVo::fromMsg(const P::pt_lx_report& record) {
    AsynOneVsOneReportVo vo;
    vo.time = record.time();
    vo.isWin = record.is_win() == 1;
    vo.score = record.score();
    bool first = true;
    for (const pt::pt_player_show& p : record.player_list()) {
        PlayerShowBaseVo side;
        side.parseMsgVo(p);
        // Read before the move below, which leaves side's content unspecified.
        const bool own = side.isRole();
        if (first && own) {
            vo.isAttack = true;
        }
        (own ? vo.leftVo : vo.rightVo) = std::move(side);
        first = false;
    }
    return vo;
}
