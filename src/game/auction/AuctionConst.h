#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/TabDescriptor.h"

class AuctionVo;

// The auction house's vocabulary: its limits, the tabs of its window, the codes its packets
// carry and the plain functions over them. Prices are whole tavrin coins; times server seconds.
namespace AuctionConst {

// "All" for every classification and filter: big type, sub type, colour, rebirth level.
inline constexpr int AuctionTypeAll = 99;
// The lowest VIP level that may put a listing up with a password.
inline constexpr int64_t PasswordVipLv = 4;
// With no bid yet and fewer seconds than this left, a first bid adds one raise step.
inline constexpr int64_t NoBidAddPriceLastSec = 45 * 60;
// History records kept per record type.
inline constexpr size_t RecordMaxCount = 50;
// Wrong password entries after which the role can no longer buy a listing.
inline constexpr int64_t PwFailedMaxTimes = 3;
// Digits of a listing password.
inline constexpr size_t PwLimitNum = 6;
// The bidder a listing is marked with when a bid answer says someone bid higher without naming
// them; no role has this id, so no row takes it for the role's own lead.
inline constexpr int64_t kUnknownBidder = -1;

// The tabs of the auction window.
namespace TabType {
inline constexpr TabDescriptor WorldAuction{1, "AuctionAuctionTab"};
inline constexpr TabDescriptor CampAuction{2, "AuctionAuctionTab"};
// Defined, never shown.
inline constexpr TabDescriptor SystemAuction{3, "AuctionAuctionTab"};
inline constexpr TabDescriptor Bidding{4, "AuctionBiddingTab"};
inline constexpr TabDescriptor Selling{5, "AuctionSellingTab"};
inline constexpr TabDescriptor Record{6, "AuctionRecordTab"};
inline constexpr TabDescriptor Focus{7, "AuctionFocusTab"};
} // namespace TabType

// The channel of a listing; any channel but 0 counts as the faction's.
namespace AuctionChannelType {
inline constexpr int World = 0;
inline constexpr int Camp = 1;
inline constexpr int System = 99;
} // namespace AuctionChannelType

// A sort of listing lists: its type and the two codes the listing query sends.
struct OrderEntry {
    int type;
    int down; // largest first
    int up;
};
namespace OrderType {
inline constexpr OrderEntry Time{1, 0, 1};
inline constexpr OrderEntry BidPrice{2, 2, 3};
inline constexpr OrderEntry BuyNowPrice{3, 4, 5};
inline constexpr std::array kAll{Time, BidPrice, BuyNowPrice};
} // namespace OrderType

// Which of the role's lists a server message concerns.
namespace MsgMyDataType {
inline constexpr int Selling = 0; // the role's listings
inline constexpr int Bidding = 1; // listings the role has bid on
inline constexpr int Auction = 2; // another player's listing, an update only
} // namespace MsgMyDataType

// The page flag of a listing query.
namespace MsgStateType {
inline constexpr int Old = 0; // a further page, appended
inline constexpr int New = 1; // a first page, replacing
} // namespace MsgStateType

namespace BuyType {
inline constexpr int Bid = 0;
inline constexpr int BuyNow = 1;
} // namespace BuyType

// The result of a bid or a buy-now.
namespace BuyResult {
inline constexpr int Fail = 0; // another bid is higher; the reply carries it
inline constexpr int Success = 1;
inline constexpr int PasswordWrong = 2;
inline constexpr int TimeOut = 3;  // the listing has ended
inline constexpr int NotFound = 4; // bought outright, or ended long ago
inline constexpr int NotEnoughMoney = 5;
inline constexpr int NoPasswordTimes = 6;
inline constexpr int BuySuccess = 7;
} // namespace BuyResult

// The kinds of history.
namespace RecordType {
inline constexpr int MyBuy = 1;
inline constexpr int MySell = 2;
} // namespace RecordType

// The kinds of the HUD reminder.
namespace RemindType {
// Another player bid over the role.
inline constexpr int64_t OutBid = 1;
// Bought outright by another; the model raises only OutBid.
inline constexpr int64_t BuyNow = 2;
} // namespace RemindType

// The bag an item is put up from.
namespace SellPropsType {
inline constexpr int PetEquip = 0;
inline constexpr int Normal = 1;
} // namespace SellPropsType

// The big-type label meaning all, and the first ids of the big- and sub-type labels.
inline constexpr int64_t kTypeAllLabel = 144100;
inline constexpr int64_t kSubTypeLabelBase = 145000;

using OrderFunction = bool (*)(const AuctionVo&, const AuctionVo&);

// The window's tabs in their order, the system tab left out.
std::array<TabDescriptor, 6> getTabShowList();
// The selling tab's career filters: all, the role's career, then the other two in order.
std::vector<int> getSellBagTabList();
// The big type of a career's equipment; 1 for a career without one.
int getAuctionBtnTypeByCareer(int career);
// None for a code outside 0..5.
std::optional<OrderFunction> getOrderTypeFunction(int orderCode);
std::optional<OrderEntry> getOrderValueByType(int type);
std::optional<int> getAuctionChannelTypeByTabType(int64_t tabType);
std::optional<int> getTabTypeByAuctionChannelType(int channel);
std::string getBigTypeBtnLabel(int type);
std::string getSmallTypeBtnLabel(int type, int subType);
std::string getTypeAllStr();

} // namespace AuctionConst
