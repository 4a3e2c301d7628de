#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/global/ConfigView.h"
#include "game/props/model/vo/RewardBaseVo.h"

// The award rows of the contest tables: the award row with the colour, equipment level and
// attribute list given to what is granted, and in one table the rebirth level (-1: every one)
// and the level range it is for.
class ContestAwardRow : public RewardBaseVo {
public:
    explicit ContestAwardRow(cfg::View row) : RewardBaseVo(std::move(row)) {}
    int64_t getColor() const { return getInt("color"); }
    int64_t getEquipLevel() const { return getInt("equip_level"); }
    int64_t getAttrList() const { return getInt("attr_list"); }
    // -1 where the row names none: it is for every rebirth level.
    int64_t getZhuansheng() const { return has("zhuansheng") ? getInt("zhuansheng") : -1; }
    int64_t getMinLevel() const { return getInt("min_level"); }
    // Without an upper bound, every level.
    int64_t getMaxLevel() const { return has("max_level") ? getInt("max_level") : INT64_MAX; }
    // For a character of that rebirth and role level.
    bool fits(int64_t zhuansheng, int64_t level) const {
        return (getZhuansheng() == -1 || getZhuansheng() == zhuansheng) && level >= getMinLevel() &&
               level <= getMaxLevel();
    }
};

namespace ContestAward {

// A map from a key to an award row, taken whole whatever its keys (gaps, a first key above 1;
// the same keys recur in other maps).
using AwardMap = std::map<int64_t, ContestAwardRow>;
// By rebirth level 0..6; a level the row lacks has none.
inline constexpr size_t kTiers = 7;
using TieredAwardMap = std::array<std::optional<AwardMap>, kTiers>;
using Rows = std::vector<const ContestAwardRow*>;

AwardMap readAwardMap(const cfg::View& map);
// {[tier] = {award = map}, ...}
TieredAwardMap readTieredAwardMap(const cfg::View& map);
// The rows a character of that career and sex receives (`job` and `sex` 0 admit every one),
// larger `sort` first and, among equal ones, in key order.
Rows narrow(const AwardMap& map, int64_t job, int64_t sex);
// The tier's map, none above 6 or where the row has none.
const AwardMap* tier(const TieredAwardMap& tiers, int64_t zhuansheng);

} // namespace ContestAward
