#pragma once
#include <memory>

namespace engine {
class GridView;
class Widget;
} // namespace engine
class PropsGrid;

// The pooled item cells that award grids put on their grid cells.
namespace AwardCells {

// The grid cell's item cell, taken from the pool and scaled on first use.
PropsGrid& take(const std::shared_ptr<engine::Widget>& cell, double scale);
// Gives the grid cell's item cell back to the pool, if it holds one.
void release(const std::shared_ptr<engine::Widget>& cell);
// The same for every cell of the grid in view.
void releaseAll(const engine::GridView* grid);

} // namespace AwardCells
