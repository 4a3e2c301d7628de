#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Widget.h"

class FashionBaseVo;
class KeyValueVo;
namespace engine {
class Label;
}

// What the costume windows draw alike.
namespace FashionViewUtil {

// The costume's name for the own sex, in the quality colour of its permanent activation item.
void setName(engine::Label& label, const FashionBaseVo& vo);
// The row at the index, cloned from the template onto the parent on first need and kept;
// rows stand one under the other.
engine::Widget::Ptr takeRow(std::vector<engine::Widget::Ptr>& rows, size_t index, const engine::Widget::Ptr& templ,
                            const engine::Widget::Ptr& parent);
// An attribute row's name (`labAttName`) and value (`labAttValue`) in the attribute colours.
void fillAttRow(const engine::Widget& row, const KeyValueVo& att);
// Opens the costume feature (function id `Fashion`) with {tid = the item}, or without a
// parameter when there is no item.
void openFashion(std::optional<int64_t> itemTid);

} // namespace FashionViewUtil
