/*
 * Lays out one row of award cells in a scroll view borrowed from the caller. Each fill first gives
 * back the cells of the previous one, then sizes the strip from the award count and places a
 * pooled cell per award. The strip holds plain pointers to those cells, so the owning view must
 * call clear when it closes.
 */
#include "game/camp/view/task/CampTaskAwardStrip.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ScrollView.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

// Each cell takes 76 with its gap: four give 4 x 68 + 3 x 8 + 8 = 304, just under the cap, while
// five would give 380 and are cut to 308.
double CampTaskAwardStrip::widthFor(size_t count) {
    if (count == 0) {
        return 0;
    }
    const double n = double(count);
    return std::min(kMaxWidth, n * kCellWidth + (n - 1) * kGap + kGap);
}

void CampTaskAwardStrip::fill(const std::shared_ptr<engine::ScrollView>& strip, const ChargeGiftVo* offer) {
    clear();
    const size_t count = offer ? offer->getAwardList().size() : 0;
    const double width = widthFor(count);
    const engine::Size size = strip->getSize();
    strip->setSize({width, size.height});
    strip->setDirection(count > kFixedCount ? engine::ScrollView::Direction::Horizontal
                                            : engine::ScrollView::Direction::None);
    // The inner width is not capped: five awards need 380 inside a strip 308 wide, and that
    // difference is what scrolls.
    const double content = count == 0 ? 0 : double(count) * (kCellWidth + kGap);
    strip->setInnerContainerSize({std::max(width, content), size.height});
    // Without an offer the strip has already been shrunk to width 0, and no cell is taken.
    if (offer == nullptr) {
        return;
    }
    AppContext& ctx = AppContext::current();
    PropsManager& props = ctx.modules().get<PropsManager>();
    for (size_t i = 0; i < count; ++i) {
        const auto& award = offer->getAwardList()[i];
        PropsGrid& grid = PropsGrid::getItem(ctx, strip->getInnerContainer());
        grid.setScale(kScale);
        grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(award.tid), award.count);
        grid.setIsShowNumLabel(award.count > 1);
        grid.getUI()->setPosition(kGap + double(i) * (kCellWidth + kGap), 0);
        mGrids.push_back(&grid);
    }
}

void CampTaskAwardStrip::clear() {
    for (PropsGrid* grid : mGrids) {
        grid->cache();
    }
    mGrids.clear();
}
