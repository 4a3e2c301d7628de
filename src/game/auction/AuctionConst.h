#pragma once
#include "game/base/TabDescriptor.h"

// The auction house's constants, as far as other features use them.
namespace AuctionConst {

// The tabs of the auction window.
namespace TabType {
// The player's own lots.
inline constexpr TabDescriptor Selling{5, "AuctionSellingTab"};
} // namespace TabType

} // namespace AuctionConst
