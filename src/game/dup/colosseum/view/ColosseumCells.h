#pragma once
#include "engine/ui/Widget.h"

// The pooled item cells the colosseum's grids show.
namespace ColosseumCells {

// The list cell's item cell back to the pool (cleared first), and the list cell forgets it.
void giveBack(const engine::Widget::Ptr& listCell);

} // namespace ColosseumCells
