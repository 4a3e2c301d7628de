#pragma once
#include <string_view>

#include "game/tip/TipsConst.h"
#include "game/tip/view/PropsTipsView.h"

// The tip of an item that is no equipment: the item held, or a template's (an item made of
// the template id when no record is given).
class NormalPropsTipsView : public PropsTipsView {
public:
    GAME_VIEW(NormalPropsTipsView, PropsTipsView);
    static constexpr std::string_view kModuleName = TipsConst::TipsType::NormalProps;
    static constexpr const char* UI_FILENAME = "ui/tips/propsTips.ui";
    using Args = TipsConst::NormalPropsData;

    using PropsTipsView::PropsTipsView;
    void active(const ViewArgs& args) override;
    bool deactive() override;

protected:
    bool setData(const ViewArgs& args) override;
};
