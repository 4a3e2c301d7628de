#pragma once

// The war order's constants, as far as other features use them.
namespace WarOrderConst {

// The stage of the current war order.
enum class State : int { Close = 0, Open = 1 };

} // namespace WarOrderConst
