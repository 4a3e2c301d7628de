#pragma once
#include <memory>

class AuctionVo;

// What the controller hands the bid dialog ("AuctionBuyView") it opens: the listing, shared with
// the list it came from, and the buy type (`AuctionConst::BuyType`).
class IAuctionBuyView {
public:
    virtual void setData(const std::shared_ptr<AuctionVo>& listing, int buyType) = 0;

protected:
    ~IAuctionBuyView() = default;
};
