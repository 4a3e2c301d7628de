#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsTipsView.h"
#include "game/tip/view/TipsCells.h"

// The tip of a gift pack: the item tip's part, then what the pack's gift row gives: the items of
// every opening, those an opening may draw (each marked "概率获得"), and the choices of an
// optional pack. It takes its own data, or an item tip's (`NormalPropsData`, as an item cell
// hands it).
class PropsGiftBagTipsView : public PropsTipsView {
public:
    GAME_VIEW(PropsGiftBagTipsView, PropsTipsView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::PropsGiftBag;
    static constexpr const char* UI_FILENAME = "ui/tips/propsGiftBagTips.ui";
    static constexpr int kCells = 4;
    using Args = TipsConst::PropsGiftBagData;

    using PropsTipsView::PropsTipsView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    const TipsCells& getCells() const { return mCells; }
    // Whether the slot (from 0) shows an item that an opening may draw.
    bool isShownByChance(size_t slot) const;

protected:
    bool setData(const ViewArgs& args) override;
    void showDetail(const PropsVo& item) override;

private:
    TipsCells mCells;
    // One per slot: the mark of an item drawn by chance.
    std::vector<engine::Widget::Ptr> mChanceMarks;
};
