/*
 * Fills up to two named slots with award items when the view opens and caches their cells when it
 * closes. The opening call takes the anchor from argument 0 and the data from argument 1, places
 * the background, then draws. No cell pointers are kept between opening and closing: both walk the
 * same slot names.
 */
#include "game/tip/view/CampRedPocketAwardTipsView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/tip/TipsHelper.h"

void CampRedPocketAwardTipsView::active(const ViewArgs& args) {
    View::active(args);
    // Cleared first, so that reopening without data of this kind hides both slots instead of
    // showing the last awards.
    mArgs = {};
    if (const auto* data = args.find<TipsHelper::TipsData>(1)) {
        if (const auto* award = std::get_if<Args>(data)) {
            mArgs = *award;
        }
    }
    const auto bg = getWidget("imgBg");
    if (const auto* anchor = args.find<std::shared_ptr<engine::Widget>>(0); anchor && *anchor) {
        // Above the button that asked.
        const engine::Vector2 at = (*anchor)->getScreenPosition();
        // An anchor at y 300 with a background 120 high gives y 180; at y 50 the clamp gives 0.
        bg->setScreenPosition({at.x, std::max(0.0, at.y - bg->getSize().height)});
    }
    AppContext& app = AppContext::current();
    for (int i = 0; i < kCells; ++i) {
        const auto slot = getWidget("imgGrid_" + std::to_string(i + 1));
        // Items past `kCells` are not drawn.
        const bool shown = static_cast<size_t>(i) < mArgs.items.size();
        slot->setVisible(shown);
        if (shown) {
            const auto& item = mArgs.items[static_cast<size_t>(i)];
            PropsGrid::getItem(slot).setDataByPropsBaseVo(app.modules().get<PropsManager>().getPropsBaseVoByTid(
                                                              item.tid),
                                                          item.count);
        }
    }
}

bool CampRedPocketAwardTipsView::deactive() {
    for (int i = 0; i < kCells; ++i) {
        // Found through its slot: a cell whose pool is gone is not touched.
        if (PropsGrid* cell = PropsGrid::findItem(*getWidget("imgGrid_" + std::to_string(i + 1)))) {
            cell->cache();
        }
    }
    return View::deactive();
}
