/*
 * Rebuilds a ranking from a server reply, clearing old entries first so that parsing again
 * replaces the list instead of extending it.
 */
#include "game/asynOneVsOne/model/vo/AsynOneVsOneRankVo.h"

#include "AsynOneVsOneProtocol.pb.h"

namespace P = AsynOneVsOneProtocol;

void AsynOneVsOneRankVo::parseMsgData(int64_t rankType, std::span<const P::pt_lx_rank> rankList,
                                      const P::pt_lx_rank& myRank) {
    mRankType = rankType;
    mRankList.clear();
    for (const P::pt_lx_rank& r : rankList) {
        mRankList.emplace_back().parseMsgData(r);
    }
    mMyRank.emplace().parseMsgData(myRank);
}
