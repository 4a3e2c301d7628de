#pragma once
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

// The month card's rules, by its help buttons: the rules text of its layout. Its opener places
// it (`setPos`) and closes it with the tab (`hideTips`).
class MoonCardTipsView : public TipsBaseView {
public:
    GAME_VIEW(MoonCardTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::MoonCardTipsView;
    static constexpr const char* UI_FILENAME = "ui/tips/moonCardTips.ui";
    using Args = TipsConst::MoonCardTipsData;

    using TipsBaseView::TipsBaseView;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // Opened from the card tab (true) or from the card's letter (false).
    bool getFlag() const { return mFlag; }

protected:
    bool setData(const ViewArgs& args) override;

private:
    bool mFlag = false;
};
