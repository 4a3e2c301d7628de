/*
 * Adds the score and place before and after a fight to the general player display data. One parse
 * call fills both the inherited and the own fields.
 */
#pragma once
#include <string_view>

#include "game/base/vo/PlayerShowBaseVo.h"

namespace AsynOneVsOneProtocol {
// A forward declaration is enough for the reference parameter, so includers of this header do not
// need the generated protocol header.
class pt_lx_result_member;
}

// A participant of a finished fight: score and place after and before it.
class AsynOneVsOneResultMemberInfoVo : public PlayerShowBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneResultMemberInfoVo";

    void parseMsgData(const AsynOneVsOneProtocol::pt_lx_result_member& record);

    Number getNewScore() const { return mNewScore; }
    void setNewScore(Number v) { mNewScore = v; }
    Number getNewRank() const { return mNewRank; }
    void setNewRank(Number v) { mNewRank = v; }
    Number getOldScore() const { return mOldScore; }
    void setOldScore(Number v) { mOldScore = v; }
    Number getOldRank() const { return mOldRank; }
    void setOldRank(Number v) { mOldRank = v; }

private:
    Number mNewScore;
    Number mNewRank;
    Number mOldScore;
    Number mOldRank;
};
