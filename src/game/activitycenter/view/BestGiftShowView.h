#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "game/props/model/RewardList.h"

// The best-gift pop-up: the first item large with its name, the others in a row, closing by
// itself ten seconds after its items are given.
class BestGiftShowView : public View {
public:
    GAME_VIEW(BestGiftShowView, View);
    static constexpr std::string_view kModuleName = "BestGiftShowView";
    static constexpr const char* UI_FILENAME = "ui/activityCenter/activityGiftShowView.ui";
    static constexpr int64_t kCloseSeconds = 10;
    static constexpr size_t kNameChars = 5;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override { View::active(args); }
    bool deactive() override;
    void bindAllEvents() override;
    void clearCache() override;

    void setData(const std::vector<RewardItem>& items);

private:
    void releaseCells();
    void createCloseTimer();
    void stopCloseTimer();

    std::vector<RewardItem> mItems;
    std::vector<engine::Widget::Ptr> mCells;
    std::optional<int64_t> mTimer;
    int64_t mLeft = 0;
};
