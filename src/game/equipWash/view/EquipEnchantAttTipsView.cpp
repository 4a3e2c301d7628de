#include "game/equipWash/view/EquipEnchantAttTipsView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/att/AttConst.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/tip/TipsHelper.h"

void EquipEnchantAttTipsView::configUI() {
    mBg = getWidget("imgBg");
    mTemplate = getWidget("templateLine");
    mTemplate->setVisible(false);
}

void EquipEnchantAttTipsView::active(const ViewArgs& args) {
    View::active(args);
    mArgs = {};
    if (const auto* data = args.find<TipsHelper::TipsData>(1)) {
        if (const auto* att = std::get_if<Args>(data)) {
            mArgs = *att;
        }
    }
    const EquipEnchantManager& model = AppContext::current().modules().get<EquipEnchantManager>();
    const std::vector<KeyValueVo> types = model.getAttShowList(mArgs.pos);
    const double height = mTemplate->getSize().height;
    while (mLines.size() < types.size()) {
        auto line = mTemplate->clone();
        line->setName("line" + std::to_string(mLines.size() + 1));
        mBg->addChild(line);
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
    mBg->setSize({mBg->getSize().width, mTemplate->getPosition().y * 2 + double(types.size()) * height});
    if (const auto* anchor = args.find<std::shared_ptr<engine::Widget>>(0); anchor && *anchor) {
        // Below the button that asked, kept inside the screen.
        const engine::Vector2 at = (*anchor)->getScreenPosition();
        const engine::Size screen = getUI()->getSize();
        mBg->setScreenPosition({std::clamp(at.x - mBg->getSize().width, 0.0, std::max(0.0, screen.width - mBg->getSize().width)),
                                 std::clamp(at.y + (*anchor)->getSize().height, 0.0,
                                            std::max(0.0, screen.height - mBg->getSize().height))});
    }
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
