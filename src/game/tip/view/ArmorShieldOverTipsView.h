#pragma once
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

// The armour or shield overview by the HUD's button: the transformation's title. No armour or
// shield record is fed yet, so the overview holds nothing more.
class ArmorShieldOverTipsView : public TipsBaseView {
public:
    GAME_VIEW(ArmorShieldOverTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::ArmorShiledOverView;
    static constexpr const char* UI_FILENAME = "ui/tips/armorShieldOverTips.ui";
    using Args = TipsConst::ArmorShieldOverViewData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    int getOverViewType() const { return mArgs.overViewType; }

protected:
    bool setData(const ViewArgs& args) override;

private:
    std::shared_ptr<engine::Label> mLabTitle;
    Args mArgs;
};
