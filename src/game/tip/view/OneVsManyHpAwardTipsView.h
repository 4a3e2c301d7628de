#pragma once
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"
#include "game/tip/view/TipsCells.h"

// The award of a one-vs-many hit-point step, by the tapped step icon: the threshold it drops at
// and the items of its award package.
class OneVsManyHpAwardTipsView : public TipsBaseView {
public:
    GAME_VIEW(OneVsManyHpAwardTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::OneVsManyHpAwardBox;
    static constexpr const char* UI_FILENAME = "ui/tips/oneVsManyHpAwardTips.ui";
    static constexpr int kCells = 4;
    using Args = TipsConst::OneVsManyHpAwardData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    const TipsCells& getCells() const { return mCells; }
    const Args& getArgs() const { return mArgs; }

protected:
    bool setData(const ViewArgs& args) override;

private:
    std::shared_ptr<engine::Label> mLabDes;
    TipsCells mCells;
    Args mArgs;
};
