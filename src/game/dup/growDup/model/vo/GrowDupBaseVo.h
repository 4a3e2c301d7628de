#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/framework/BaseVo.h"

// One growth dungeon: its row of `dup_equipstuff_config`.
class GrowDupBaseVo : public BaseVo {
public:
    struct Star {
        int64_t lang = 0;
        int64_t star_id = 0;
        std::vector<int64_t> args;
    };
    struct VipBuyTimes {
        int64_t vip_lv = 0;
        int64_t buy_times = 0;
    };
    // {star index, award package id}, in the row's order.
    using Award = std::pair<int64_t, int64_t>;

    GrowDupBaseVo(cfg::View row, int64_t dupId);

    int64_t getDupTid() const { return mDupId; }
    int64_t getDupLayers() const { return getInt("layers"); }
    int64_t getBossTid() const { return getInt("bossTid"); }
    int getTrans() const { return int(getInt("trans")); }
    int64_t getLastDupTid() const { return getInt("last_dup_tid"); }
    std::string_view getModelRes() const { return getString("equipstuff_model"); }
    int64_t getTipsTid() const { return getInt("equipstuff_item_id"); }
    std::pair<std::string_view, std::string_view> getDesc() const { return {getString("des"), getString("des1")}; }
    const std::vector<Award>& getDupAward() const { return mAwards; }
    // Stars 1 to 3 at positions 0 to 2; a star the row lacks is all zero.
    const std::vector<Star>& getDupStars() const { return mStars; }
    const std::vector<VipBuyTimes>& getVipBuyTimeInfo() const { return mVipBuyTimes; }

private:
    int64_t mDupId;
    std::vector<Award> mAwards;
    std::vector<Star> mStars;
    std::vector<VipBuyTimes> mVipBuyTimes;
};
