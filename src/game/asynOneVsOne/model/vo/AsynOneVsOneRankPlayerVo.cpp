/*
 * Fills a ranking entry from its server record and finds its weekly award by looking the place up
 * in the arena model's weekly table.
 */
#include "game/asynOneVsOne/model/vo/AsynOneVsOneRankPlayerVo.h"

#include "AsynOneVsOneProtocol.pb.h"
#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/props/model/vo/PropsVo.h"

namespace P = AsynOneVsOneProtocol;

void AsynOneVsOneRankPlayerVo::parseMsgData(const P::pt_lx_rank& r) {
    parseMsgVo(r.player());
    mRank = r.rank();
    mServerId = r.server_id();
    mFight = r.fight();
    mScore = r.score();
}

const std::vector<PropsVo>& AsynOneVsOneRankPlayerVo::getAwardList() const {
    // The result is a reference, so the empty case needs a list that outlives the call.
    static const std::vector<PropsVo> kNone;
    if (!mRank) {
        return kNone;
    }
    for (const AsynOneVsOneWeekRankVo& row : AppContext::current().modules().get<AsynOneVsOneManager>().getWeekRankVoList()) {
        // The first covering row wins.
        if (row.covers(*mRank)) {
            return row.getAwardList();
        }
    }
    return kNone;
}
