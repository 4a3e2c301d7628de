/*
 * Parses a row's award cells on construction and keeps their display items after the first
 * request.
 */
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneRankBaseVo.h"

#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneAwardCells.h"

// The base is initialised before the members, so this->row() is already filled when mRewardList is
// parsed.
AsynOneVsOneRankBaseVo::AsynOneVsOneRankBaseVo(int64_t index, cfg::View row)
    : BaseVo(std::move(row)), mIndex(index), mRewardList(AsynOneVsOneAwardCells::parse(this->row().getTable("award"))) {}

const std::vector<PropsVo>& AsynOneVsOneRankBaseVo::getAwardList() const {
    if (!mAwarList) {
        mAwarList = AsynOneVsOneAwardCells::toProps(mRewardList);
    }
    return *mAwarList;
}
