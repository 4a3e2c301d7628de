/*
 * Fills a grid with one floor's awards for one star count. The floor comes through setParam and
 * the star count through setShowType, in either order, and updateListShow does nothing until both
 * are known. After that each change rebuilds mShowList, whose indices the grid's enter events use
 * to fill pooled item cells, and the leave events hand those cells back.
 */
#include "game/dup/colosseum/view/ColosseumAwardShowTab.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "game/dup/colosseum/model/ColosseumManager.h"
#include "game/dup/colosseum/view/ColosseumCells.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

void ColosseumAwardShowTab::configUI() {
    View::configUI();
    mGv = getWidget<engine::GridView>("gv");
    mCb = getWidget<engine::CheckBox>("cb");
    // `cbArea` around the box answers the tap; the box only shows the filter.
    mCb->setTouchEnabled(false);
    auto templ = getWidget("templateItem");
    templ->setVisible(false);
    mGv->setItemModel(templ);
    mEnter = mGv->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) { onItemEnter(e); });
    mLeave = mGv->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e); });
}

void ColosseumAwardShowTab::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&ColosseumAwardShowTab::onClickCb>(getWidget("cbArea"), engine::WidgetEvents::Clicked);
}

bool ColosseumAwardShowTab::deactive() {
    // The grid gives its cells back before the page goes.
    mShowList.clear();
    mGv->setItemCount(0);
    return View::deactive();
}

void ColosseumAwardShowTab::setParam(const ViewArgs& args) {
    // Arguments without an integer in first place keep the floor shown before, but the list is
    // still refreshed.
    if (const int64_t* floor = args.find<int64_t>(0)) {
        mDupId = *floor;
    }
    updateListShow();
}

void ColosseumAwardShowTab::setShowType(int64_t type) {
    mShowType = type;
    updateListShow();
}

void ColosseumAwardShowTab::onClickCb() {
    mCb->setSelected(!mCb->isSelected());
    updateListShow();
}

void ColosseumAwardShowTab::updateListShow() {
    if (!mDupId || !mShowType) {
        return;
    }
    // The old list goes first, so a floor the manager does not know ends as an empty grid instead
    // of showing the previous floor's awards.
    mShowList.clear();
    const auto* floor = AppContext::current().modules().get<ColosseumManager>().getFloorData(*mDupId);
    if (floor) {
        const bool own = mCb->isSelected();
        for (const auto& item : floor->getStarAwardList(*mShowType)) {
            if (!own || item->getIsSelfCareer()) {
                mShowList.push_back(item);
            }
        }
    }
    mGv->jumpToTop();
    mGv->setItemCount(mShowList.size());
    // Toggling the filter can leave the same number of items with different contents, so the cells
    // are reloaded as well as counted.
    mGv->reloadData();
}

void ColosseumAwardShowTab::onItemEnter(const engine::WidgetEvent& e) {
    if (!e.item || e.index < 0 || size_t(e.index) >= mShowList.size()) {
        return;
    }
    PropsGrid& grid = PropsGrid::getItem(e.item);
    grid.setIsShowNumLabel(false);
    grid.setDataByPropsVo(mShowList[size_t(e.index)], std::nullopt);
}

void ColosseumAwardShowTab::onItemLeave(const engine::WidgetEvent& e) { ColosseumCells::giveBack(e.item); }
