/*
 * Gives typed access to one faction's config row: texts and numbers are looked up by column name
 * on each call, while the faction id is passed in and stored.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// A faction of `camp_introduce`, keyed by faction id.
class CampDescCfgVo : public BaseVo {
public:
    CampDescCfgVo(int64_t camp, cfg::View row) : BaseVo(std::move(row)), mCamp(camp) {}

    int64_t getCamp() const { return mCamp; }
    std::string_view getCampName() const { return getString("name"); }
    // The key must match the config column letter for letter.
    std::string_view getCampShortName() const { return getString("shotname"); }
    std::string_view getCampDesc() const { return getString("desc"); }
    // 0: none.
    int64_t getRecommendAwardId() const { return getInt("reward"); }
    // The faction king's title.
    std::string_view getTopKnighthoodName() const { return getString("top_noble_name"); }

private:
    int64_t mCamp;
};
