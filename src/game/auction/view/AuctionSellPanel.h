#pragma once
#include <cstdint>
#include <memory>

#include "core/common/Lifetime.h"
#include "engine/ui/Connection.h"
#include "engine/ui/Widget.h"

class PropsVo;

// The put-up panel an item's tip shows for an item opened from the auction's selling tab: the
// count (1, or up to the item's count when the catalogue sells several units as one listing),
// the channel, and from VIP level `PasswordVipLv` an optional six-digit password. Its confirm
// raises `AUCTION_SELL`; the price is the server's. Once it has raised it, a further confirm
// sends nothing until the server answers the put-up: a double press lists the item once. The
// item's leaving the bag closes the tip, and the panel with it. The auction installs `create` as
// the tips' `makeSellPanel` hook: the tip holds the panel and knows nothing of the auction.
class AuctionSellPanel : public Lifetime {
public:
    static constexpr const char* UI_FILENAME = "ui/auction/auctionSellPanel.ui";
    // A password that is not six digits.
    static constexpr int64_t kPasswordText = 60007;

    // Whether a tip offers the panel for the item: the auction is unlocked, the catalogue has the
    // item and the item's own state lets it go.
    static bool getIsCanPutUp(const PropsVo& item);
    // The panel for the item on the host, set to it; null when the item cannot be put up.
    static std::shared_ptr<AuctionSellPanel> create(const engine::Widget::Ptr& host,
                                                    const std::shared_ptr<const PropsVo>& item);

    // Builds the panel from its layout as a child of the parent.
    explicit AuctionSellPanel(const engine::Widget::Ptr& parent);
    ~AuctionSellPanel();
    AuctionSellPanel(const AuctionSellPanel&) = delete;
    AuctionSellPanel& operator=(const AuctionSellPanel&) = delete;

    // Starts at one unit on the world channel without a password, waiting for no answer.
    void setData(std::shared_ptr<const PropsVo> item);

    const engine::Widget::Ptr& getUI() const { return mUI; }
    int64_t getCount() const { return mCount; }
    int64_t getMaxCount() const { return mMaxCount; }
    int getChannel() const { return mChannel; }

private:
    void setCount(int64_t count);
    void setChannel(int channel);
    void onSure();
    void onPutWayAnswer();
    void stopWaiting();

    engine::Widget::Ptr mUI;
    std::shared_ptr<const PropsVo> mItem;
    int64_t mCount = 1;
    int64_t mMaxCount = 1;
    int mChannel = 0;
    // A put-up was sent and the server has not answered it yet.
    bool mWaiting = false;
    engine::ScopedConnection mMinus;
    engine::ScopedConnection mAdd;
    engine::ScopedConnection mWorld;
    engine::ScopedConnection mCamp;
    engine::ScopedConnection mSure;
};
