/*
 * Shows the title of the armour or shield overview, chosen by the overview type in the tip's data.
 * The label found in configUI is used unchecked by setData, so configUI has to run first.
 */
#include "game/tip/view/ArmorShieldOverTipsView.h"

#include "engine/ui/Label.h"
#include "game/transform/TransformConst.h"

void ArmorShieldOverTipsView::configUI() {
    TipsBaseView::configUI();
    mLabTitle = getWidget<engine::Label>("labTitle");
}

void ArmorShieldOverTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool ArmorShieldOverTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    // Back to the defaults, so getOverViewType answers 0 after closing.
    mArgs = {};
    return was;
}

bool ArmorShieldOverTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    mArgs = data ? *data : Args{};
    using TransformConst::TransType;
    if (mArgs.overViewType == static_cast<int>(TransType::Armor)) {
        mLabTitle->setText("战甲总览");
    } else if (mArgs.overViewType == static_cast<int>(TransType::Shield)) {
        mLabTitle->setText("护盾总览");
    } else {
        // An unknown type, or missing data, leaves the title as it was and answers false.
        return false;
    }
    return true;
}
