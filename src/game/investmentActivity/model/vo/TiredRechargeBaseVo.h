#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// One row of the daily cumulative recharge rewards, read by the welfare window: the row's key,
// the level band and the reward list as the row holds it.
class TiredRechargeBaseVo : public BaseVo {
public:
    TiredRechargeBaseVo(cfg::View row, int64_t tid) : BaseVo(std::move(row)), mTid(tid) {}

    int64_t getTid() const { return mTid; }
    int64_t getMinLv() const { return getInt("lv_min"); }
    int64_t getMaxLv() const { return getInt("lv_max"); }
    // A null view when the row has none.
    cfg::View getRewardList() const { return row().getTable("target"); }

private:
    int64_t mTid;
};
