#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

// The arithmetic of the battle pass ladder: one row of height H per stage, the progress bar
// ending at the centre of the last row reached.
namespace SevenDayOrderLadder {

// The bar's length for progress P over the stage needs, at most n × H − H/2. A segment whose
// two needs are equal (or a first need of 0) has no width to divide by: it counts complete
// once P has reached it.
double barLength(int64_t progress, const std::vector<int64_t>& needs, double rowHeight);

// The row the ladder scrolls to, its top at target × H; none keeps the scroll position. The
// first claimable stage, else on first open the first stage waiting for the pass or the row
// before the first one not reached yet; never above the top.
std::optional<int> scrollTarget(const std::vector<SevenDayOrderStageRecord>& stages, int orderState, bool firstOpen);

// The number of stages whose need P has reached.
int reachedCount(int64_t progress, const std::vector<SevenDayOrderStageRecord>& stages);

} // namespace SevenDayOrderLadder
