/*
 * Fills a fight participant from its message: the base class reads the nested player, then score
 * and place are copied.
 */
#include "game/asynOneVsOne/model/vo/AsynOneVsOneResultMemberInfoVo.h"

#include "AsynOneVsOneProtocol.pb.h"

namespace P = AsynOneVsOneProtocol;

void AsynOneVsOneResultMemberInfoVo::parseMsgData(const P::pt_lx_result_member& r) {
    parseMsgVo(r.player());
    mNewScore = r.new_score();
    mNewRank = r.new_rank();
    mOldScore = r.old_score();
    mOldRank = r.old_rank();
}
