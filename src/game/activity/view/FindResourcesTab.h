#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"

namespace engine {
class Button;
class GridView;
class RichLabel;
} // namespace engine
class PropsGrid;
class FindResourcesVo;

// The daily hub's resource retrieval: the missed activities the server offers back, each with
// its rewards, price and points, retrieved whole for vouchers or in part for diamonds (which
// asks first, unless told not to).
class FindResourcesTab : public View {
public:
    GAME_VIEW(FindResourcesTab, View);
    static constexpr std::string_view kModuleName = "FindResourcesTab";
    static constexpr const char* UI_FILENAME = "ui/activity/findResourcesTab.ui";
    static constexpr int kDiamond = 1;
    static constexpr int kVoucher = 2;
    static constexpr double kRewardScale = 0.8;
    static constexpr double kRewardGap = 80;
    static constexpr std::string_view kSelectedColour = "#cab679";
    static constexpr std::string_view kNotSelectedColour = "#bdb3a6";
    static constexpr std::string_view kPriceColour = "#412500";
    static constexpr std::string_view kDiamondIcon = "common2.Icon_11.png";
    static constexpr std::string_view kVoucherIcon = "common2.Icon_60.png";

    // The reward cells a grid cell made.
    struct RewardCell {
        engine::Widget::Ptr ui;
        PropsGrid* grid = nullptr;
    };

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void removeAllGlobalEventHandler() override;
    void clearCache() override;

    // 0 when none (after hiding).
    int getSelectType() const { return mType; }
    void setSelectType(int type);
    // Retrieves the entry of that grid cell (from 0), asking first for diamonds.
    void onClickItemHandler(size_t index);
    const std::shared_ptr<engine::GridView>& getGrid() const { return mGv; }
    // The reward cells of a grid cell in view.
    const std::vector<RewardCell>* getRewardCells(size_t index) const;

private:
    void setData();
    void onItemEnter(size_t index, const engine::Widget::Ptr& item);
    void onItemLeave(size_t index);
    void releaseRewards(size_t index);
    void releaseAll();
    void createAward(size_t index, const FindResourcesVo& vo, engine::Widget& holder);

    std::shared_ptr<engine::Button> mButtons[2];
    std::shared_ptr<engine::GridView> mGv;
    std::shared_ptr<engine::Widget> mImgEmpty;
    std::shared_ptr<engine::RichLabel> mLblTitle;
    std::shared_ptr<engine::Widget> mRewardTemplate;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
    std::map<size_t, std::vector<RewardCell>> mRewards;
    int mType = 0;
};
