/*
 * Returns pooled item grids, turns hex text into an opaque engine colour and builds countdown
 * captions.
 */
#include "game/dup/growDup/view/GrowDupViewUtil.h"

#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "game/tip/PropsGrid.h"

namespace GrowDupViewUtil {

void GridList::add(PropsGrid& grid) { mGrids.emplace_back(&grid, grid.lifetimeToken()); }

void GridList::giveBack() {
    // The token is checked before the raw pointer is used; an expired grid is skipped, and the
    // emptied list makes a second call do nothing.
    for (auto& [grid, token] : mGrids) {
        if (!token.expired()) {
            grid->cache();
        }
    }
    mGrids.clear();
}

engine::Color4F colour(std::string_view hex) {
    const Color::RGB c = Color::convertToRGB(hex);
    return engine::Color4F{c.r, c.g, c.b, 1};
}

std::string countdownCaption(int64_t languageId, int64_t seconds) {
    return LanguageUtil::getLanguage(languageId) + "（" + std::to_string(seconds) + "s）";
}

} // namespace GrowDupViewUtil
