/*
 * Parses a row's awards for each tier up front and converts a tier to display items when it is
 * first asked for.
 */
#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneCampRankBaseVo.h"

#include "game/asynOneVsOne/model/vo/base/AsynOneVsOneAwardCells.h"

AsynOneVsOneCampRankBaseVo::AsynOneVsOneCampRankBaseVo(int64_t index, cfg::View row)
    : BaseVo(std::move(row)), mIndex(index) {
    // The parameter was moved into the base and also hides the accessor, hence this->row().
    const cfg::View byTier = this->row().getTable("award");
    for (int64_t tier : AsynOneVsOneAwardCells::keysOf(byTier)) {
        const cfg::View entry = byTier.getTable(tier);
        mZsRewardAwardList[tier] = AsynOneVsOneAwardCells::parse(entry ? entry.getTable("award") : cfg::View());
    }
}

const std::vector<PropsVo>& AsynOneVsOneCampRankBaseVo::getAwardListByZsLv(int64_t tier) const {
    // A tier the row lacks is cached too, as an empty list. Map nodes stay put on insertion, so
    // references returned earlier remain valid.
    auto held = mZsRewardList.find(tier);
    if (held == mZsRewardList.end()) {
        auto awards = mZsRewardAwardList.find(tier);
        held = mZsRewardList
                   .emplace(tier, awards == mZsRewardAwardList.end() ? std::vector<PropsVo>()
                                                                     : AsynOneVsOneAwardCells::toProps(awards->second))
                   .first;
    }
    return held->second;
}
