#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/EventName.h"
#include "game/auction/model/vo/AuctionListingRecord.h"

class AuctionVo;

// A page of a channel's listings, as asked for and as the server echoes it back; 99 for all in
// the four filters.
struct AuctionListQuery {
    int isNew = 0; // `AuctionConst::MsgStateType`
    int channel = 0;
    int bigType = 0;
    int subType = 0;
    int color = 0;
    int zsLevel = 0;
    int onlyPassword = 0; // 1: only listings with a password
    int order = 0;        // an order code of `AuctionConst::OrderType`
};

struct AuctionListReply {
    AuctionListQuery query;
    std::vector<AuctionListingRecord> list;
};

// An item put up: its own id in its bag, the units, the channel, the typed digits (empty for
// none) and its bag (`AuctionConst::SellPropsType`).
struct AuctionSellRequest {
    std::string itemId;
    int count = 0;
    int channel = 0;
    std::string password;
    int sellType = 0;
};

// A bid or a buy-now: the price of the whole listing.
struct AuctionBuyRequest {
    std::string id;
    int64_t price = 0;
    int buyType = 0; // `AuctionConst::BuyType`
    std::string password;
};

// The answer to a bid or a buy-now; `priceType` is the request's buy type, or the password tries
// left after a wrong one.
struct AuctionBidBack {
    int res = 0; // `AuctionConst::BuyResult`
    std::string id;
    int64_t price = 0;
    int priceType = 0;
};

// The auction house's global events: the windows' requests, heard by `AuctionController`, and
// the controller's answers. `OPEN_AUCTION_VIEW` is in game/event/Event.h.
namespace Event {

// The listing and the buy type.
inline constexpr EventName<std::shared_ptr<AuctionVo>, int> OPEN_AUCTION_BUY_VIEW{"OPEN_AUCTION_BUY_VIEW"};
inline constexpr EventName<AuctionListQuery> GET_AUCTION_LIST{"GET_AUCTION_LIST"};
inline constexpr EventName<AuctionSellRequest> AUCTION_SELL{"AUCTION_SELL"};
// The listing id.
inline constexpr EventName<std::string> AUCTION_UNLOAD{"AUCTION_UNLOAD"};
inline constexpr EventName<AuctionBuyRequest> AUCTION_BUY{"AUCTION_BUY"};
// `AuctionConst::RecordType`.
inline constexpr EventName<int> AUCTION_GET_RECORD{"AUCTION_GET_RECORD"};
// The item tid and whether to watch it.
inline constexpr EventName<int64_t, bool> AUCTION_FOCUS{"AUCTION_FOCUS"};
// The listing id, before the bid dialog opens.
inline constexpr EventName<std::string> AUCTION_BUY_CHECK{"AUCTION_BUY_CHECK"};

inline constexpr EventName<AuctionListReply> AUCTION_LIST_BACK{"AUCTION_LIST_BACK"};
// The new listing's id.
inline constexpr EventName<std::string> AUCTION_PUT_UP_SUCCESS{"AUCTION_PUT_UP_SUCCESS"};
inline constexpr EventName<AuctionBidBack> AUCTION_BID_BACK{"AUCTION_BID_BACK"};
// Whether the listing is still on sale, and its current record.
inline constexpr EventName<bool, AuctionListingRecord> AUCTION_BUY_CHECK_BACK{"AUCTION_BUY_CHECK_BACK"};

} // namespace Event
