#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "engine/ui/Connection.h"
#include "engine/ui/Widget.h"

namespace engine {
class GridView;
}

class PropsVo;

// The reward cells of the recharge windows' grids: an item cell bound on the cell's "grid"
// widget the first time it shows, given back when the cell leaves the grid or falls past the
// end of the list.
namespace RewardCell {

// Glow and shadow; the top mask and the cell's "imgMask" when claimed; the count only above 1;
// "lblName" in the colour of the item's quality.
void show(const engine::Widget::Ptr& cell, const std::shared_ptr<const PropsVo>& item, bool claimed);
void release(const engine::Widget::Ptr& cell);
// A cell entering the grid goes to `onEnter`; one leaving gives its item cell back.
void bindGrid(engine::GridView& grid, engine::ScopedConnection& enter, engine::ScopedConnection& leave,
              std::function<void(size_t index, const engine::Widget::Ptr& cell)> onEnter);

} // namespace RewardCell

namespace RewardCell {

// The reward list slides in from the left, fading in; `homeX` is where it rests.
void slideIn(const engine::Widget::Ptr& list, double homeX);
// Stops the slide and puts the list back at rest, fully shown.
void stopSlide(const engine::Widget::Ptr& list, double homeX);

} // namespace RewardCell
