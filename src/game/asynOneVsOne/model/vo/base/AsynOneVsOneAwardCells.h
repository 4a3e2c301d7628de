#pragma once
#include <vector>

#include "core/global/ConfigView.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

// The award cells of an arena reward table: a map from cell key to cell, shown in ascending
// key order.
namespace AsynOneVsOneAwardCells {

// The integer keys of a table, ascending, whether it was written keyed or positional.
std::vector<int64_t> keysOf(const cfg::View& table);
// One award per cell, its sort number the cell key, in ascending key order.
std::vector<RewardBaseVo> parse(const cfg::View& cells);
// The awards as display items, in their order.
std::vector<PropsVo> toProps(const std::vector<RewardBaseVo>& awards);

} // namespace AsynOneVsOneAwardCells
