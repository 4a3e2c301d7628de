/*
 * Draws the success pop-up: step pictures on top, then one row per attribute with its old and new
 * value, and a background sized to fit. configUI must run before draw, as it finds the row
 * template and notes where the new picture stands. Rows are cloned when first needed and reused by
 * later draws.
 */
#include "game/equip/view/EquipStepSuccessView.h"

#include "core/utils/Color.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/att/AttConst.h"

void EquipStepSuccessView::configUI() {
    BaseViewT105::configUI();
    mAttCon = getWidget("attCon");
    mTemplateAtt = getWidget("templateAtt");
    mTemplateAtt->setVisible(false);
    // The layout's own position is kept so that repeated draws shift from the same origin instead
    // of adding up.
    mNewStepX = getWidget("imgNewStep")->getPosition().x;
}

void EquipStepSuccessView::draw(const std::string& text, std::optional<std::string> oldPicture,
                                const std::string& newPicture, const std::vector<KeyValueVo>& atts,
                                const std::vector<KeyValueVo>* oldAtts) {
    // The title depends on the old attributes, while the old picture and arrow depend on the
    // picture; the two are passed separately.
    setTitle(oldAtts ? kUpgradeTitle : kActiveTitle);
    getWidget<engine::Label>("labText")->setText(text);
    auto oldStep = getWidget<engine::Picture>("imgOldStep");
    auto newStep = getWidget<engine::Picture>("imgNewStep");
    oldStep->setVisible(oldPicture.has_value());
    getWidget("imgStepArrow")->setVisible(oldPicture.has_value());
    if (oldPicture) {
        oldStep->loadTexture(*oldPicture);
    }
    newStep->loadTexture(newPicture);
    newStep->setPosition(mNewStepX + (oldPicture ? kNewStepShift : 0), newStep->getPosition().y);

    // All rows are hidden first, so a shorter list leaves none from the last draw in sight.
    for (const auto& row : mRows) {
        row->setVisible(false);
    }
    const std::vector<KeyValueVo> sorted = AttConst::sortAttList(atts);
    const double height = mTemplateAtt->getSize().height;
    for (size_t i = 0; i < sorted.size(); ++i) {
        // Rows are filled in order, so at most one is missing at a time and the new one lands at
        // index i.
        if (i == mRows.size()) {
            auto made = mTemplateAtt->clone();
            made->setName("att" + std::to_string(i + 1));
            mAttCon->addChild(made);
            mRows.push_back(made);
        }
        const auto& row = mRows[i];
        const KeyValueVo& kv = sorted[i];
        row->setVisible(true);
        row->setPosition(0, double(i) * height);
        auto name = row->seek<engine::Label>("labName");
        name->setText(AttConst::getAttStr(kv.getKey()));
        Color::setLabelColor(*name, AttConst::getTypeColorByType(kv.getKey()));
        // Stays 0 when the old list lacks the attribute. If the old step had only key A at 100 and
        // the new one has A at 150 and B at 50, A reads 100 to 150, and B starts from 0 and gets
        // the new mark. An attribute found only in the old list gets no row.
        int64_t before = 0;
        if (oldAtts) {
            for (const KeyValueVo& o : *oldAtts) {
                if (o.getKey() == kv.getKey()) {
                    before = o.getValue();
                    break;
                }
            }
        }
        const std::string valueColour = AttConst::getValueColorByType(kv.getKey());
        auto oldLab = row->seek<engine::Label>("labOld");
        oldLab->setVisible(oldAtts != nullptr);
        row->seekByName("imgArrow")->setVisible(oldAtts != nullptr);
        row->seekByName("imgNew")->setVisible(oldAtts != nullptr && before == 0);
        if (oldAtts) {
            oldLab->setText(AttConst::autoConvertAttValueStr(kv.getKey(), double(before)));
            Color::setLabelColor(*oldLab, valueColour);
        }
        auto newLab = row->seek<engine::Label>("labNew");
        newLab->setText(AttConst::autoConvertAttValueStr(kv.getKey(), double(kv.getValue())));
        Color::setLabelColor(*newLab, valueColour);
    }
    // The height grows with the rows: three of 40 add 120 to the fixed top and bottom parts.
    setBgHeight(kBodyTop + double(sorted.size()) * height + kBodyBottom);
}

size_t EquipStepSuccessView::shownRowCount() const {
    size_t n = 0;
    for (const auto& row : mRows) {
        // Counts visible rows, since mRows also holds those kept from longer lists.
        n += row->isVisible();
    }
    return n;
}
