#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/auction/view/IAuctionBuyView.h"
#include "game/base/view/BaseViewT103.h"
#include "game/tip/PropsGrid.h"
#include "game/guide/GuideParticipant.h"

class AuctionVo;
struct AuctionBidBack;
struct CurrencyChangeRecord;
namespace engine {
class Label;
}

// What a bid on a listing costs: the step it adds, the price confirming sends, and whether the
// raise's question mark shows (a first bid in the last 45 minutes must add a step).
struct BidPrice {
    int64_t raise = 0;
    int64_t offer = 0;
    bool showQuestionMark = false;
    bool operator==(const BidPrice&) const = default;
};
// Worked out when the dialog is filled and after a higher bid came back, not as time passes.
BidPrice computeBidPrice(const AuctionVo& listing, int64_t now);

// The dialog that confirms a bid or a buy-now on one listing, with the password keypad of a
// password listing. It stays open until the server answers for its listing.
class AuctionBuyView : public BaseViewT103, public IAuctionBuyView {
public:
    GAME_VIEW(AuctionBuyView, BaseViewT103);
    static constexpr std::string_view kModuleName = "AuctionBuyView";
    static constexpr const char* UI_FILENAME = "ui/auction/auctionBuy.ui";
    static constexpr double kAreaGap = 16;

    explicit AuctionBuyView(const ViewInit& init);
    ~AuctionBuyView() override;

    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void setData(const std::shared_ptr<AuctionVo>& listing, int buyType) override;

    const std::shared_ptr<AuctionVo>& getData() const { return mData; }
    int getViewType() const { return mViewType; }
    const std::string& getNowPassword() const { return mNowPassword; }
    int64_t getOfferPrice() const { return mOfferPrice; }
    // The keypad, also while the mask pop-up holds it outside the layout.
    const std::shared_ptr<engine::Widget>& getKeyboard() const { return mKeyboard; }

private:
    void updateBidPrice();
    void updateOfferColor();
    void updatePasswordText();
    void layoutAreas();
    void openKeyboard();
    void closeKeyboard();
    void onClickNumHandler(int digit);
    void onClickClearHandler();
    void onClickSureBtnHandler();
    void onClickRaiseQsHandler();
    void onBidBackHandler(const AuctionBidBack& back);
    void onTavrinCoinChangeHandler(const CurrencyChangeRecord& record);
    // The answer closed the dialog: a first purchase tutorial at the confirm step moves on.
    void closeOnAnswer();
    void releaseCell();

    std::shared_ptr<AuctionVo> mData;
    int mViewType = 0;
    std::string mNowPassword;
    int64_t mOfferPrice = 0;
    // Given back while the pool lives; at shutdown the pool may go first.
    PropsGrid::CellRef mCell;
    bool mKeyboardShown = false;
    std::shared_ptr<engine::Widget> mIconArea;
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::Label> mLabNowPrice;
    std::shared_ptr<engine::Label> mLabRaise;
    std::shared_ptr<engine::Label> mLabBuyNum;
    std::shared_ptr<engine::Label> mLabOfferPrice;
    std::shared_ptr<engine::Label> mLabPassword;
    std::shared_ptr<engine::Widget> mBtnRaiseQs;
    std::shared_ptr<engine::Widget> mKeyboard;
    std::shared_ptr<engine::Widget> mBtnSure;
    GuideParticipant mGuidePart;
};
