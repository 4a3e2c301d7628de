/*
 * Shows a tip listing the attribute types the enchant model gives for a position. Lines are cloned
 * from a hidden template, kept between openings and refilled on each setData, after which the
 * panel is resized to the number of types. getLines reads the result back from the widgets
 * themselves.
 */
#include "game/equipWash/view/EquipEnchantAttTipsView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/att/AttConst.h"
#include "game/equipWash/model/EquipEnchantManager.h"

void EquipEnchantAttTipsView::configUI() {
    TipsBaseView::configUI();
    mTemplate = getWidget("templateLine");
    mTemplate->setVisible(false);
}

bool EquipEnchantAttTipsView::setData(const ViewArgs& args) {
    const Args* data = dataOf<Args>(args);
    mArgs = data ? *data : Args{};
    const EquipEnchantManager& model = AppContext::current().modules().get<EquipEnchantManager>();
    const std::vector<KeyValueVo> types = model.getAttShowList(mArgs.pos);
    const double height = mTemplate->getSize().height;
    while (mLines.size() < types.size()) {
        auto line = mTemplate->clone();
        line->setName("line" + std::to_string(mLines.size() + 1));
        mPanel->addChild(line);
        mLines.push_back(line);
    }
    for (size_t i = 0; i < mLines.size(); ++i) {
        const bool shown = i < types.size();
        mLines[i]->setVisible(shown);
        if (!shown) {
            continue;
        }
        const int64_t type = types[i].getKey();
        mLines[i]->setPosition(mTemplate->getPosition().x, mTemplate->getPosition().y + double(i) * height);
        mLines[i]->seek<engine::RichLabel>("labAtt")->setText(
            HtmlUtil::color(AttConst::getAttStr(type), AttConst::getTypeColorByType(type)));
        mLines[i]->seekByName("imgRare")->setVisible(model.checkAttIsRare(type));
    }
    // The template's top offset serves as the margin at both ends: offset 10, line height 30 and
    // three types give 10 * 2 + 90 = 110.
    mPanel->setSize({mPanel->getSize().width, mTemplate->getPosition().y * 2 + double(types.size()) * height});
    return data != nullptr;
}

std::vector<std::string> EquipEnchantAttTipsView::getLines() const {
    std::vector<std::string> out;
    for (const auto& line : mLines) {
        if (line->isVisible()) {
            out.push_back(line->seek<engine::RichLabel>("labAtt")->getText() +
                          (line->seekByName("imgRare")->isVisible() ? " *" : ""));
        }
    }
    return out;
}
