#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"

class PropsVo;
namespace engine {
class GridView;
class RichLabel;
} // namespace engine

// What the current dungeon run has dropped so far: the temporary bag of the dungeon model,
// followed while open; cells only for the visible positions, each borrowing a pooled item grid.
class GrowDupTempBagView : public View {
public:
    GAME_VIEW(GrowDupTempBagView, View);
    static constexpr std::string_view kModuleName = "GrowDupTempBagView";
    static constexpr const char* UI_FILENAME = "ui/growDup/growDupTempBagView.ui";
    static constexpr int64_t kTitleText = 9170;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;

    void setData(std::optional<int64_t> dupTid);
    void updateList();

    size_t shownCount() const { return mList.size(); }

private:
    void onItemEnter(int index, const std::shared_ptr<engine::Widget>& cell);
    void onItemLeave(const std::shared_ptr<engine::Widget>& cell);

    std::shared_ptr<engine::RichLabel> mTxtTitle;
    engine::Widget::Ptr mNoRewardArea, mDropPanel;
    std::shared_ptr<engine::GridView> mGv;
    std::vector<std::shared_ptr<const PropsVo>> mList;
};
