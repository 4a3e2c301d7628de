#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/base/view/BaseViewT103.h"
#include "game/props/model/RewardList.h"

namespace engine {
class ListView;
}

// Sells a plan's investment token: what it gives at once, the total of the paid rewards of the
// rows shown at the role's rebirth level, and the buy button. Opened with the plan's tab type:
// 3 the trial tower, any other the expedition boss.
class BuyInvestmentView : public BaseViewT103 {
public:
    GAME_VIEW(BuyInvestmentView, BaseViewT103);
    static constexpr std::string_view kModuleName = "BuyInvestmentView";
    static constexpr const char* UI_FILENAME = "ui/investmentActivity/buyInvestMentView.ui";
    static constexpr size_t kScrollFrom = 6;
    static constexpr double kScrollWidth = 543;
    static constexpr double kCellGap = 7;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    int getType() const { return mType; }
    const std::vector<RewardItem>& getPayRewardList() const { return mPayRewardList; }
    const std::vector<RewardItem>& getAllPayRewardList() const { return mAllPayRewardList; }

private:
    bool isTower() const;
    void draw();
    std::optional<int64_t> goodsId() const;
    void onClickBuy();
    void onBuyTokenUpdate(const int& tabType);

    std::shared_ptr<engine::ListView> mGv1;
    std::shared_ptr<engine::ListView> mGv2;
    int mType = 0;
    std::vector<RewardItem> mPayRewardList;
    std::vector<RewardItem> mAllPayRewardList;
};
