/*
 * Shows the one suit tier whose piece count equals the number of pieces worn. setData gets the
 * item's equipment info through the hooks, cuts its tier list down to the match and lets the
 * equipment tip's `suitText` write the lines. It returns false when the data, the item, the hook,
 * the info or a matching tier is missing.
 */
#include "game/tip/view/EquipSuitActiveTipsView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/TipHooks.h"
#include "game/tip/view/NormalEquipsTipsView.h"

void EquipSuitActiveTipsView::configUI() {
    TipsBaseView::configUI();
    mLabName = getWidget<engine::Label>("labName");
    mRlblSuit = getWidget<engine::RichLabel>("rlblSuit");
}

void EquipSuitActiveTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool EquipSuitActiveTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    mTierNum = 0;
    return was;
}

bool EquipSuitActiveTipsView::setData(const ViewArgs& args) {
    mTierNum = 0;
    const Args* data = dataOf<Args>(args);
    const TipHooks* hooks = AppContext::current().modules().find<TipHooks>();
    if (!data || !data->item || !hooks || !hooks->getEquipInfo) {
        return false;
    }
    std::optional<TipsEquipInfo> info = hooks->getEquipInfo(*data->item);
    if (!info) {
        return false;
    }
    // The tier the worn pieces reached, and only it.
    std::vector<TipsEquipInfo::SuitTier> reached;
    for (const TipsEquipInfo::SuitTier& tier : info->suitTiers) {
        // An exact match: with tiers of 2 and 4, wearing 4 keeps only the second, and wearing 3
        // keeps none.
        if (tier.num == info->suitPieces) {
            reached.push_back(tier);
        }
    }
    if (reached.empty()) {
        return false;
    }
    mTierNum = reached.front().num;
    // Changes only the local info. `suitText` then writes the heading and this tier, lit because
    // the pieces worn equal its number.
    info->suitTiers = std::move(reached);
    mLabName->setText(std::string(data->item->getName()));
    mLabName->setTextColor(Color::convertToColor(data->item->getColorStrForLabel()));
    mRlblSuit->setText(NormalEquipsTipsView::suitText(*info));
    return true;
}
