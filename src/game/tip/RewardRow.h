#pragma once
#include <cstddef>
#include <vector>

#include "game/props/model/RewardList.h"

namespace engine {
class ListView;
}

// A horizontal list of reward cells (pooled item cells at scale 0.9): narrowed to its cells
// below `scrollFrom` entries, else of `scrollWidth` and scrollable; scrolled to its start.
namespace RewardRow {
void fill(engine::ListView& row, const std::vector<RewardItem>& rewards, double height, double scrollWidth,
          size_t scrollFrom = 6, double cellGap = 7);
// Gives every cell back to the pool and empties the list.
void clear(engine::ListView& row);
} // namespace RewardRow
