#pragma once
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT102.h"
#include "game/boss/BossEvents.h"
#include "game/boss/view/IBossGiftView.h"

class PropsGrid;

// The privilege gift of an ancient-prison floor: its first three awards, its price, the
// floor and step it belongs to and the voucher rebate; Buy runs the sender's action.
class BossGiftView : public BaseViewT102, public IBossGiftView {
public:
    GAME_VIEW(BossGiftView, BaseViewT102);
    static constexpr std::string_view kModuleName = "BossGiftView";
    static constexpr const char* UI_FILENAME = "ui/boss/bossGift.ui";
    static constexpr const char* kTitle = "singleboss.gift";
    static constexpr const char* kFloorBg = "unpack/singleboss.giftBg.jpg";
    static constexpr const char* kFirstBg = "unpack/singleboss.giftBg1.jpg";
    static constexpr int64_t kPriceText = 11113;
    static constexpr int64_t kStepText = 70171;
    static constexpr int64_t kBoughtText = 70170;
    static constexpr double kItemScale = 0.9;
    static constexpr size_t kShownAwards = 3;

    // The rebate box's width by its value.
    static double feedbackWidth(int64_t value) { return value >= 1000 ? 205 : value >= 100 ? 199 : 175; }
    // The step shown for a floor.
    static int stepOf(int floor) { return floor <= 1 ? 0 : floor - 1; }

    using BaseViewT102::BaseViewT102;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;

    void updateView(const GiftParams& params) override;

    PropsGrid* getCell(size_t i) const;
    bool hasCallBack() const { return static_cast<bool>(mCallBack); }

private:
    void onBuyClick();
    void onBought(const int64_t& bossTid);

    std::function<void()> mCallBack;
    std::vector<const RewardBaseVo*> mList;
    double mItemPanelX = 0;
};
