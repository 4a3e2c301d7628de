/*
 * Extends the item tip with cells for a pack's contents and a mark on those that come by chance.
 * setData turns either kind of argument into one showItem call, and showItem in turn calls
 * showDetail, which looks up the gift row and fills the cells. Cells and marks are matched by
 * index, so the items and their chance flags are collected side by side.
 */
#include "game/tip/view/PropsGiftBagTipsView.h"

#include <memory>
#include <string>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/GiftManager.h"
#include "game/props/model/vo/GiftBaseVo.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/props/model/vo/RewardBaseVo.h"

void PropsGiftBagTipsView::configUI() {
    PropsTipsView::configUI();
    mCells.bind(*this, "imgGrid_", kCells);
    for (int i = 1; i <= kCells; ++i) {
        // Widget names count from 1 and the vector from 0: slot 0 is lblChance_1.
        mChanceMarks.push_back(getWidget("lblChance_" + std::to_string(i)));
    }
}

void PropsGiftBagTipsView::active(const ViewArgs& args) { PropsTipsView::active(args); }

bool PropsGiftBagTipsView::deactive() {
    const bool was = PropsTipsView::deactive();
    mCells.giveBack();
    return was;
}

bool PropsGiftBagTipsView::setData(const ViewArgs& args) {
    // Opened for a pack the way any item's tip is, it keeps the item tip's source and switch.
    if (const auto* asItem = dataOf<TipsConst::NormalPropsData>(args)) {
        return showItem({itemOf(*asItem), asItem->tipsSource, asItem->isShowAccessBtn});
    }
    const Args* data = dataOf<Args>(args);
    // This data names no source, so 0 is passed with the access button allowed. Missing data gives
    // a null item, which showItem answers with false.
    return showItem({data ? data->item : nullptr, 0, true});
}

void PropsGiftBagTipsView::showDetail(const PropsVo& item) {
    // A pack item names its gift row by its sub-sub-type.
    GiftManager* gifts = AppContext::current().modules().find<GiftManager>();
    // Without the manager or the row the lists stay empty, so no cell gets an item and every mark
    // is hidden.
    const GiftBaseVo* gift = gifts ? gifts->getGift(item.getSubSubType()) : nullptr;
    std::vector<std::shared_ptr<const PropsVo>> items;
    std::vector<bool> byChance;
    const auto add = [&](const std::vector<RewardBaseVo>& awards, bool chance) {
        for (const RewardBaseVo& award : awards) {
            auto made = std::make_shared<PropsVo>();
            made->setRewardBaseVo(award);
            items.push_back(std::move(made));
            byChance.push_back(chance);
        }
    };
    // What every opening gives, then what an opening may draw, then the choices.
    if (gift) {
        add(gift->getFixList(), false);
        add(gift->getRandList(), true);
        add(gift->getOptionalList(), false);
    }
    mCells.show(items);
    for (size_t i = 0; i < mChanceMarks.size(); ++i) {
        // Two fixed awards and one random award give false, false, true: only the third mark
        // shows, and the fourth slot, past the end of the list, is hidden.
        mChanceMarks[i]->setVisible(i < byChance.size() && byChance[i]);
    }
}

bool PropsGiftBagTipsView::isShownByChance(size_t slot) const {
    // A slot beyond the marks answers false instead of reading past the vector.
    return slot < mChanceMarks.size() && mChanceMarks[slot]->isVisible();
}
