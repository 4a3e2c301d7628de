#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/base/view/BaseViewT103.h"

namespace engine {
class Label;
class RichLabel;
} // namespace engine

// Buying tries of a growth dungeon's tier for gold, or, with today's purchases used up at the
// player's VIP level, the VIP level that allows more and a way to the VIP window.
class GrowDupAlertView : public BaseViewT103 {
public:
    GAME_VIEW(GrowDupAlertView, BaseViewT103);
    static constexpr std::string_view kModuleName = "GrowDupAlertView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupAlertView.ui";

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void setData(int64_t dupTid, bool canBuy);
    // The count to buy; the opening computation prices the next purchase only.
    void setCount(int64_t count, bool opening = false);

    bool isBuyMode() const { return mBuyMode; }
    bool canBuy() const { return mCanBuy; }
    int64_t shownCount() const { return mCount; }
    int64_t shownPrice() const { return mPrice; }

private:
    // The price of purchase n of the day, or none.
    std::optional<int64_t> priceOf(int64_t n) const;
    int64_t boughtToday() const;
    int64_t gold() const;
    void showPrice(int64_t price, std::string_view colour);
    void onSub();
    void onAdd();
    void onMin();
    void onMax();
    void onYes();
    void onNo();

    engine::Widget::Ptr mCountArea, mProArea, mBtnSub, mBtnAdd, mBtnMin, mBtnMax, mBtnYes, mBtnNo;
    std::shared_ptr<engine::RichLabel> mLabMoney, mRichCount, mRichDesc;
    std::shared_ptr<engine::Label> mLabCount, mTxtYes;
    std::optional<int64_t> mDupTid;
    bool mBuyMode = false;
    bool mCanBuy = true;
    int64_t mCount = 0;
    int64_t mPrice = 0;
    // Only the opening computation chooses the price's colour.
    std::string mPriceColour = "#74fd54";
};
