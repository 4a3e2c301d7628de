#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "game/asynOneVsOne/AsynOneVsOneController.h"
#include "game/base/view/BaseViewT104.h"

namespace engine {
class Button;
class EditBox;
class Label;
class Widget;
} // namespace engine

// How many arena tickets to buy, alone or to challenge an opponent at once: a count of 1 to
// 999 set by the add and subtract buttons or the number pad, priced on the day's ladder. The
// buy button checks the price against the gold and hands the count to the controller's action.
class AsynOneVsOneBuyNumView : public BaseViewT104, public AsynOneVsOneBuyCallBackTaker {
public:
    GAME_VIEW(AsynOneVsOneBuyNumView, BaseViewT104);
    static constexpr std::string_view kModuleName = "AsynOneVsOneBuyNumView";
    static constexpr const char* UI_FILENAME = "ui/asynOneVsOne/buyView.ui";
    static constexpr int BUY_MAX = 999;
    struct Args {
        // The opponent to challenge after the purchase; none for tickets alone.
        std::optional<int64_t> opponentId;
    };

    explicit AsynOneVsOneBuyNumView(const ViewInit& init) : BaseViewT104(init) {}
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    // Called once at the next purchase, then forgotten.
    void setBuyCallBack(AsynOneVsOneBuyCallBack callBack) override { mBuyCallBack = std::move(callBack); }

    // Limited to 1..999; above 999 the limit toast. The input box and the price follow.
    void setCount(int64_t n);
    int getCount() const { return mCount; }
    // The typed value of the number pad.
    int64_t getTypedValue() const { return mTypedValue; }
    // The price of the current count; none without a panel or a price ladder.
    std::optional<int64_t> getPrice() const;
    const std::optional<int64_t>& getOpponentId() const { return mOpponentId; }

private:
    void onAdd() { setCount(int64_t(mCount) + 1); }
    void onSub() { setCount(int64_t(mCount) - 1); }
    void openPad();
    void closePad();
    void onDigit(int digit);
    void setPadValue(int64_t n);
    void onClear();
    void onBuy();

    std::shared_ptr<engine::EditBox> mInput;
    std::shared_ptr<engine::Label> mLabPrice;
    std::shared_ptr<engine::Label> mLabDesc1;
    std::shared_ptr<engine::Button> mBtnBuy;
    std::shared_ptr<engine::Widget> mPad;
    int mCount = 1;
    int64_t mTypedValue = 0;
    std::optional<int64_t> mOpponentId;
    AsynOneVsOneBuyCallBack mBuyCallBack;
};
