/*
 * Draws a rank from its config row alone, resolving the icon and font through URLManager and
 * writing straight to the caller's widget.
 */
#include "game/campHall/view/CampStepLabel.h"

#include <string>

#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campHall/model/vo/CampStepVo.h"
#include "game/scene/URLManager.h"

namespace CampStepLabel {

void setIcon(engine::Picture& picture, const CampStepVo& rank) {
    picture.loadTexture(URLManager::getCampStepIcon(std::to_string(rank.getIcon())));
}

void setName(engine::Label& label, const CampStepVo& rank) {
    label.setFontName(URLManager::getCampStepLevelFont(rank.getFontName()));
    // A font type of "A" with icon level 3 gives "A3" followed by the rank word.
    label.setText(rank.getFontType() + std::to_string(rank.getIconLevel()) +
                  LanguageUtil::getLanguage(kRankWordText));
}

} // namespace CampStepLabel
