#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Connection.h"
#include "engine/ui/Widget.h"
#include "game/tip/PropsGrid.h"

class AuctionVo;
namespace engine {
class Label;
}

// One listing row of the auction lists: the item cell, the name, the password and own marks,
// the bid and buy-now blocks, the state and the time left. The grid reuses row widgets, so a
// row is filled for one listing at a time and its buttons are bound anew each time.
class AuctionListRow {
public:
    // What the browsing tab and its bidding twin differ in.
    struct RowSettings {
        bool passwordMark = true;
        bool ownMark = true;
        bool compareMark = true;
        // The time before buying opens, with its suffix.
        bool showPreStart = true;
        int64_t endedText = 60012;
        // The refusals of a purchase before buying opens and of the role's own listing.
        int64_t notOpenText = 60017;
        int64_t ownText = 60018;
        int64_t outbidText = 60013;
        // None: no state text while another player leads and the role never bid.
        std::optional<int64_t> underwayText = 60014;
    };
    using Action = std::function<void(const std::shared_ptr<AuctionVo>&, int buyType)>;

    static constexpr const char* kPreStartColour = "#7febfe";
    static constexpr const char* kTimeColour = "#b3b2bf";
    static constexpr const char* kShortColour = "#ff3333";
    static constexpr const char* kPriceColour = "#e5da81";
    static constexpr const char* kOutbidColour = "#ff5f5f";
    static constexpr const char* kUnderwayColour = "#ff8604";
    static constexpr int64_t kShortSeconds = 300;
    static constexpr int64_t kPreStartText = 60011;

    AuctionListRow(const RowSettings& settings, engine::Widget::Ptr widget);
    ~AuctionListRow();
    AuctionListRow(const AuctionListRow&) = delete;
    AuctionListRow& operator=(const AuctionListRow&) = delete;

    // Shows the listing; the buttons run `onBuy` with it and the buy type.
    void fill(AppContext& ctx, std::shared_ptr<AuctionVo> listing, Action onBuy);
    // Gives the item cell back (once) and forgets the listing.
    void clear();

    // Why the listing cannot be bought now (not open yet, ended, the role's own): the text to
    // show; none when it can.
    static std::optional<int64_t> buyRefusal(const RowSettings& settings, const AuctionVo& listing, int64_t now);

    void updateLastTime(int64_t now);
    void updateBidState();
    void updatePriceColor(int64_t money);

    const std::shared_ptr<AuctionVo>& getData() const { return mData; }
    const engine::Widget::Ptr& getWidget() const { return mWidget; }
    std::shared_ptr<engine::Widget> getBuyNowButton() const;

private:
    template <class T = engine::Widget>
    std::shared_ptr<T> child(std::string_view name) const {
        return mWidget->seek<T>(name);
    }

    const RowSettings& mSettings;
    engine::Widget::Ptr mWidget;
    std::shared_ptr<AuctionVo> mData;
    PropsGrid::CellRef mCell;
    std::shared_ptr<engine::Label> mLastTime;
    engine::ScopedConnection mBid;
    engine::ScopedConnection mBuyNow;
};
