#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "game/tip/PropsGrid.h"

namespace engine {
class Button;
class Picture;
class RichLabel;
} // namespace engine

// The growth-line item cell: an item cell that shows under its icon how many of the item the
// player owns against how many an upgrade step needs, the owned count red when short. Made on
// a parent with `framework::make<GrowPropsGrid>(ctx, parent)`. The mask and the add button
// are the window's to show.
class GrowPropsGrid : public PropsGrid {
public:
    static constexpr int64_t kBuyText = 2026;
    static constexpr const char* kShortColour = "#ff3333";
    static constexpr const char* kEnoughColour = "#74fd54";
    static constexpr const char* kNeedColour = "#ffffff";

    GrowPropsGrid(AppContext& ctx, engine::Widget::Ptr parent) : PropsGrid(ctx, std::move(parent)) {}

    // A tip source type above 0 becomes the cell's; the item is looked up by its template id.
    void setDataByTid(int64_t tid, std::optional<int64_t> num = std::nullopt,
                      std::optional<int> tipsSourceType = std::nullopt, std::optional<int64_t> needNum = std::nullopt);
    void setDataByPropsBaseVo(const PropsBaseVo* vo, std::optional<int64_t> num = std::nullopt,
                              std::optional<int> tipsSource = std::nullopt, std::optional<int> trigger = std::nullopt,
                              std::optional<int64_t> needNum = std::nullopt);
    void updateNeedCon();
    void onBuyItemHandler();
    void reset() override;

    int64_t getNum() const { return mNum; }
    int64_t getNeedNum() const { return mNeedNum; }
    std::optional<int> getTipsSourceType() const { return mTipsSourceType; }
    const std::shared_ptr<engine::Picture>& getNeedNumBg() const { return mNeedNumBg; }
    const std::shared_ptr<engine::Picture>& getMaskImg() const { return mMaskImg; }
    const std::shared_ptr<engine::Button>& getAddBtn() const { return mAddBtn; }
    const std::shared_ptr<engine::RichLabel>& getNeedNumLab() const { return mNeedNumLab; }

protected:
    void configUI() override;

private:
    int64_t mNum = 0;
    int64_t mNeedNum = 0;
    std::optional<int> mTipsSourceType;
    std::shared_ptr<engine::Picture> mNeedNumBg;
    std::shared_ptr<engine::Picture> mMaskImg;
    std::shared_ptr<engine::Button> mAddBtn;
    std::shared_ptr<engine::RichLabel> mNeedNumLab;
};
