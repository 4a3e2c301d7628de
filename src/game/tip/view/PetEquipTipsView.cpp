/*
 * Writes a pet-equipment record's name, level and position into three labels. setData keeps a
 * shared hold on the record, which getItem() hands out until closing drops it.
 */
#include "game/tip/view/PetEquipTipsView.h"

#include "core/utils/Color.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "game/pet/model/vo/PetEquipVo.h"

void PetEquipTipsView::configUI() {
    TipsBaseView::configUI();
    mLabName = getWidget<engine::Label>("labName");
    mLabLv = getWidget<engine::Label>("labLv");
    mLabPos = getWidget<engine::Label>("labPos");
}

void PetEquipTipsView::active(const ViewArgs& args) { TipsBaseView::active(args); }

bool PetEquipTipsView::deactive() {
    const bool was = TipsBaseView::deactive();
    mItem.reset();
    return was;
}

bool PetEquipTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    // Missing data and data without a record end alike: the labels keep their old text and false
    // is returned.
    mItem = data ? data->item : nullptr;
    if (!mItem) {
        return false;
    }
    mLabName->setText(mItem->getName());
    mLabName->setTextColor(Color::getPropsColor(mItem->getColor()));
    mLabLv->setText("等级：" + numberToText(mItem->getLv()));
    // A material has no position.
    mLabPos->setVisible(mItem->getPetPos() != 0);
    mLabPos->setText("部位：" + numberToText(mItem->getPetPos()));
    return true;
}
