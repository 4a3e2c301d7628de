#pragma once
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsTipsView.h"
#include "game/tip/view/TipsCells.h"

// The tip of a gift pack: the item tip's part, then the items the pack's gift row holds. It
// takes its own data, or an item tip's (`NormalPropsData`, as an item cell hands it).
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

protected:
    bool setData(const ViewArgs& args) override;
    void showDetail(const PropsVo& item) override;

private:
    TipsCells mCells;
};
