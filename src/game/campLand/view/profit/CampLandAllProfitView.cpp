/*
 * Shows a list of item stacks handed over at opening as a grid. Activation copies the list into
 * mList and reloads the grid, which then calls back as cells come into view and go out again. The
 * enter handler finds its entry by cell index, so mList and the grid's item count must change
 * together, as updataView does for both filling and clearing.
 */
#include "game/campLand/view/profit/CampLandAllProfitView.h"

#include <memory>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/framework/ViewArgs.h"
#include "engine/ui/GridView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/props/model/PropsManager.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"

void CampLandAllProfitView::configUI() {
    BaseViewT103::configUI();
    setTitle("campLandAllProfit");
    mGvList = getWidget<engine::GridView>("gvList");
    // Cells are filled on the grid's own notice, which must not be dropped while input is off.
    mEnter = mGvList->connect(engine::WidgetEvents::ItemEnter,
                              [this](const engine::WidgetEvent& e) { onGridEnterHandler(e); });
    mLeave = mGvList->connect(engine::WidgetEvents::ItemLeave,
                              [this](const engine::WidgetEvent& e) { onGridLeaveHandler(e); });
}

void CampLandAllProfitView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    const auto* list = args.find<std::vector<ItemCount>>(0);
    // A missing argument gives an empty list, so entries from an earlier opening cannot reappear.
    mList = list ? *list : std::vector<ItemCount>{};
    updataView();
}

bool CampLandAllProfitView::deactive() {
    if (!BaseViewT103::deactive()) {
        return false;
    }
    // Runs only once the base has agreed to close; on refusal the list stays on show.
    resetView();
    return true;
}

void CampLandAllProfitView::updataView() {
    mGvList->setItemCount(mList.size());
    mGvList->reloadData();
}

void CampLandAllProfitView::resetView() {
    mList.clear();
    updataView();
}

void CampLandAllProfitView::onGridEnterHandler(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || size_t(e.index) >= mList.size()) {
        return;
    }
    const ItemCount& entry = mList[size_t(e.index)];
    e.item->setVisible(true);
    auto vo = std::make_shared<PropsVo>();
    // A tid without base data still gets its cell and count; only the base data is left out.
    if (const PropsBaseVo* base = app().modules().get<PropsManager>().getPropsBaseVoByTid(entry.tid)) {
        vo->setBaseData(*base);
    }
    vo->setCount(entry.count);
    PropsGrid::getItem(e.item).setDataByPropsVo(vo, std::nullopt);
}

void CampLandAllProfitView::onGridLeaveHandler(const engine::WidgetEvent& e) {
    if (!e.item) {
        return;
    }
    // A cell may hold no PropsGrid, in which case there is nothing to hand back.
    if (PropsGrid* grid = PropsGrid::findItem(*e.item)) {
        grid->cache();
    }
}
