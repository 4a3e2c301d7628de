/*
 * Holds one ranking in three parts, the type, the listed players and the own entry, which
 * parseMsgData receives together. The getters hand out views of the stored state.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/asynOneVsOne/model/vo/AsynOneVsOneRankPlayerVo.h"

// One ranking as received (local, or last season's local); read-only once parsed.
class AsynOneVsOneRankVo {
public:
    static constexpr std::string_view kModuleName = "AsynOneVsOneRankVo";

    void parseMsgData(int64_t rankType, std::span<const AsynOneVsOneProtocol::pt_lx_rank> rankList,
                      const AsynOneVsOneProtocol::pt_lx_rank& myRank);

    std::optional<int64_t> getRankType() const { return mRankType; }
    // The reference points into this object, so it must not outlive it.
    const std::vector<AsynOneVsOneRankPlayerVo>& getRankList() const { return mRankList; }
    const std::optional<AsynOneVsOneRankPlayerVo>& getMyRank() const { return mMyRank; }

private:
    // Empty on a fresh object, so an unset type differs from type 0.
    std::optional<int64_t> mRankType;
    std::vector<AsynOneVsOneRankPlayerVo> mRankList;
    std::optional<AsynOneVsOneRankPlayerVo> mMyRank;
};
