#pragma once
#include <memory>
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/TipsBaseView.h"

class PropsVo;

// An item completed a tier of its suit: the item's name, the suit's name with its worn pieces
// and the attributes of the tier that came on. An item without a suit tier shows nothing.
class EquipSuitActiveTipsView : public TipsBaseView {
public:
    GAME_VIEW(EquipSuitActiveTipsView, TipsBaseView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::EquipSuitActive;
    static constexpr const char* UI_FILENAME = "ui/tips/equipSuitActiveTips.ui";
    using Args = TipsConst::EquipSuitActiveData;

    using TipsBaseView::TipsBaseView;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;

    // The number of pieces of the tier shown.
    int64_t getTierNum() const { return mTierNum; }

protected:
    bool setData(const ViewArgs& args) override;

private:
    std::shared_ptr<engine::Label> mLabName;
    std::shared_ptr<engine::RichLabel> mRlblSuit;
    int64_t mTierNum = 0;
};
