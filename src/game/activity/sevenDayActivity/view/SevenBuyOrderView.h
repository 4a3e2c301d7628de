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

// Sells the battle pass: what the purchase gives at once, the total of every stage's paid
// line, and the buy button.
class SevenBuyOrderView : public BaseViewT103 {
public:
    GAME_VIEW(SevenBuyOrderView, BaseViewT103);
    static constexpr std::string_view kModuleName = "SevenBuyOrderView";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/sevenBuyOrderView.ui";
    // From this many rewards a row keeps its width and scrolls.
    static constexpr size_t kScrollFrom = 6;
    static constexpr double kScrollWidth = 543;
    static constexpr double kCellGap = 7;

    using BaseViewT103::BaseViewT103;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    const std::vector<RewardItem>& getNowRewards() const { return mNowRewards; }
    const std::vector<RewardItem>& getTotalRewards() const { return mTotalRewards; }

private:
    void draw();
    void fillRow(engine::ListView& row, const std::vector<RewardItem>& rewards, double height);
    static void clearRow(engine::ListView& row);
    void onClickBuy();
    void onOrderUpdate(const std::optional<int>& previous, const int& now);

    std::shared_ptr<engine::ListView> mListNow;
    std::shared_ptr<engine::ListView> mListTotal;
    std::vector<RewardItem> mNowRewards;
    std::vector<RewardItem> mTotalRewards;
    std::optional<int64_t> mGoodsId;
};
