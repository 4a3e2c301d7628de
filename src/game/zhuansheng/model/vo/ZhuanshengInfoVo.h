#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// One rebirth tier: a row of `zhuansheng_cfg`.
class ZhuanshengInfoVo : public BaseVo {
public:
    ZhuanshengInfoVo(int64_t zsLv, cfg::View row)
        : BaseVo(std::move(row)), mZsLv(zsLv), mGemHoleNum(getInt("gem_hole_num")),
          mMaxGemLevel(getInt("max_gem_level")) {}

    int64_t getZsLv() const { return mZsLv; }
    // The gem holes of equipment of the tier.
    int64_t getGemHoleNum() const { return mGemHoleNum; }
    // The highest gem level its equipment takes.
    int64_t getMaxGemLevel() const { return mMaxGemLevel; }

private:
    int64_t mZsLv;
    int64_t mGemHoleNum;
    int64_t mMaxGemLevel;
};
