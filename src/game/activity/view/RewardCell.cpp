/*
 * Fills and empties the item cells of reward lists and animates such a list into place. bindGrid
 * joins the two halves: a cell entering the grid goes to the caller's callback, which can call
 * show, and a leaving one goes to release. slideIn and stopSlide work as a pair on the same
 * resting x.
 */
#include "game/activity/view/RewardCell.h"

#include <string>

#include "core/common/TweenLite.h"
#include "core/utils/Color.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

namespace RewardCell {

void show(const engine::Widget::Ptr& cell, const std::shared_ptr<const PropsVo>& item, bool claimed) {
    PropsGrid& grid = PropsGrid::getItem(cell->seekByName("grid"));
    grid.setDataByPropsVo(item, std::nullopt);
    grid.setIsShowEffect(true);
    grid.setIsShowShadow(true);
    grid.setIsShowTopMask(claimed);
    grid.setIsShowNumLabel(item->getCount() > 1);
    // imgMask and lblName may be absent from a cell's layout and are then skipped; the grid widget
    // is required.
    if (auto mask = cell->seekByName("imgMask")) {
        mask->setVisible(claimed);
    }
    if (auto name = cell->seek<engine::Label>("lblName")) {
        name->setText(std::string(item->getName()));
        Color::setLabelColor(*name, Color::getPropsColorStr(item->getColor()));
    }
}

void release(const engine::Widget::Ptr& cell) {
    if (auto holder = cell->seekByName("grid")) {
        // findItem is used instead of getItem so that a cell that has no grid bound is left alone.
        if (PropsGrid* grid = PropsGrid::findItem(*holder)) {
            grid->reset();
            grid->cache();
        }
    }
}

void bindGrid(engine::GridView& grid, engine::ScopedConnection& enter, engine::ScopedConnection& leave,
              std::function<void(size_t index, const engine::Widget::Ptr& cell)> onEnter) {
    enter = grid.connect(engine::WidgetEvents::ItemEnter, [onEnter = std::move(onEnter)](const engine::WidgetEvent& e) {
        if (e.item) {
            onEnter(static_cast<size_t>(e.index), e.item);
        }
    });
    leave = grid.connect(engine::WidgetEvents::ItemLeave, [](const engine::WidgetEvent& e) {
        if (e.item) {
            release(e.item);
        }
    });
}

} // namespace RewardCell

namespace RewardCell {

namespace {
constexpr double kSlideFrom = -500;
constexpr double kSlideOpacity = 0.3;
constexpr double kSlideSeconds = 0.2;
} // namespace

void slideIn(const engine::Widget::Ptr& list, double homeX) {
    // An earlier slide is ended first, or two tweens would both drive the position and opacity.
    // With homeX 40 the list starts at -460 and ends at 40.
    TweenLite::killTweenOf(list);
    list->setPosition(homeX + kSlideFrom, list->getPositionY());
    list->setOpacity(kSlideOpacity);
    TweenOptions o;
    o.x = homeX;
    o.alpha = 1;
    TweenLite::to(list, kSlideSeconds, std::move(o));
}

void stopSlide(const engine::Widget::Ptr& list, double homeX) {
    TweenLite::killTweenOf(list);
    list->setPosition(homeX, list->getPositionY());
    list->setOpacity(1);
}

} // namespace RewardCell
