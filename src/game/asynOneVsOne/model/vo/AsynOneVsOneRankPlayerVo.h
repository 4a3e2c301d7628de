#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "game/base/vo/PlayerShowBaseVo.h"

class PropsVo;
namespace AsynOneVsOneProtocol {
class pt_lx_rank;
}

// An entry of an arena ranking: the player, place (1 first), server, combat power and score.
class AsynOneVsOneRankPlayerVo : public PlayerShowBaseVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneRankPlayerVo";

    void parseMsgData(const AsynOneVsOneProtocol::pt_lx_rank& record);

    Number getRank() const { return mRank; }
    void setRank(Number v) { mRank = v; }
    Number getServerId() const { return mServerId; }
    void setServerId(Number v) { mServerId = v; }
    Number getFight() const { return mFight; }
    void setFight(Number v) { mFight = v; }
    Number getScore() const { return mScore; }
    void setScore(Number v) { mScore = v; }

    // The weekly award of the entry's place: the shared list of the weekly row that covers it,
    // empty when none does (no place, 0, or beyond the last row).
    const std::vector<PropsVo>& getAwardList() const;

private:
    Number mRank;
    Number mServerId;
    Number mFight;
    Number mScore;
};
