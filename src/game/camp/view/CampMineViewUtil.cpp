/*
 * Builds the small pieces of text and the help tip for the mine windows, and gives them one way to
 * reach CampMineManager.
 */
#include "game/camp/view/CampMineViewUtil.h"

#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/HtmlUtil.h"
#include "core/utils/LanguageUtil.h"
#include "game/camp/model/CampMineManager.h"
#include "game/tip/TipsConst.h"
#include "game/tip/TipsHelper.h"

namespace CampMineViewUtil {

CampMineManager& mine() { return service<CampMineManager>(); }

std::string countText(int64_t textId, int64_t left, int64_t max, bool redWhenNone) {
    // With 3 of 5 left, the caption is followed by a green "3/5"; with 0 it is a red "0/5", or a
    // green one when redWhenNone is false.
    return HtmlUtil::color(LanguageUtil::getLanguage(textId), kGrey) +
           HtmlUtil::color(std::to_string(left) + "/" + std::to_string(max),
                           redWhenNone && left <= 0 ? kRed : kGreen);
}

void showHelp(int64_t textId, const std::shared_ptr<engine::Widget>& anchor) {
    TipsHelper::showTips(TipsConst::TipsType::HelpTipsView, anchor, std::vector<std::string>{LanguageUtil::getLanguage(textId)});
}

} // namespace CampMineViewUtil
