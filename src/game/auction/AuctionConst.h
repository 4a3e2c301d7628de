#pragma once
#include "core/ui/TabDescriptor.h"

// The auction house's constants, as far as other features use them.
namespace AuctionConst {

// Which of the role's lists a server message concerns.
namespace MsgMyDataType {
inline constexpr int Selling = 0; // the role's listings
inline constexpr int Bidding = 1; // listings the role has bid on
inline constexpr int Auction = 2; // another player's listing, an update only
} // namespace MsgMyDataType

// The kinds of the HUD reminder.
namespace RemindType {
// Another player bid over the role.
inline constexpr int64_t OutBid = 1;
} // namespace RemindType

// The tabs of the auction window.
namespace TabType {
// The lots the role bids on; its number is ours until the auction window lands.
inline constexpr TabDescriptor Bidding{3, "AuctionBiddingTab"};
// The player's own lots.
inline constexpr TabDescriptor Selling{5, "AuctionSellingTab"};
} // namespace TabType

} // namespace AuctionConst
