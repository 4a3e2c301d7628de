#pragma once
#include <optional>

#include "engine/ui/Widget.h"
#include "game/holidayActivity/model/vo/CustomGiftVo.h"

class PropsGrid;

// The pooled item cells of the holiday views: a cell sits on a holder widget of a slot or grid
// cell, shows one item record with its shadow, and goes back to the pool when the holder is
// released.
namespace CustomGiftCells {

// The widget a slot's item cell is put on.
inline constexpr const char* kHolder = "itemArea";

struct Look {
    double scale = 1;
    bool touchable = true;
};

// The holder's cell filled with the record; without a record the holder's cell goes back.
void show(const engine::Widget::Ptr& holder, const std::optional<ItemRecord>& record, const Look& look = {});
// The holder's cell with no item in it.
void showEmpty(const engine::Widget::Ptr& holder);
// The holder's cell back to the pool; nothing when it holds none.
void release(const engine::Widget::Ptr& holder);

} // namespace CustomGiftCells
