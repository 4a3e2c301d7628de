#pragma once
#include <cstdint>

namespace engine {
class Widget;
}
class GrowDupRuneBaseVo;

// The three widgets every rune cell shows: `imgIcon`, `richName` and `richDesc`.
namespace GrowDupRuneCell {

void fill(engine::Widget& cell, const GrowDupRuneBaseVo& rune);

} // namespace GrowDupRuneCell
