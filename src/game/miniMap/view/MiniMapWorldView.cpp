/*
 * Lists the world map's areas in a grid and marks at most one of them. `active` copies the area
 * ids into `mAreaIds`, whose positions serve as the grid's row indices, and clears the selection,
 * so `setSelectByMapId` has to come after it. Names and marks are put on a row when it enters the
 * grid.
 */
#include "game/miniMap/view/MiniMapWorldView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/miniMap/model/MiniMapManager.h"

namespace {
MiniMapManager& miniMap() { return AppContext::current().modules().get<MiniMapManager>(); }
} // namespace

void MiniMapWorldView::active(const ViewArgs& args) {
    View::active(args);
    mAreaIds.clear();
    for (const auto& [id, area] : miniMap().getWorldData()) {
        mAreaIds.push_back(id);
    }
    mSelectAreaId.reset();
    auto grid = getWidget<engine::GridView>("gvArea");
    grid->setItemCount(mAreaIds.size());
    grid->reloadData();
}

void MiniMapWorldView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&MiniMapWorldView::close>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
    bindEvent<&MiniMapWorldView::onAreaItemEnterHandler>(getWidget("gvArea"), engine::WidgetEvents::ItemEnter);
}

void MiniMapWorldView::setSelectByMapId(int64_t sceneId) {
    mSelectAreaId.reset();
    // Areas without a map are passed over, and if several share the scene, the first in `mAreaIds`
    // wins.
    for (int64_t id : mAreaIds) {
        const MiniMapWorldVo* area = miniMap().getWorldDataById(id);
        if (area && area->getHasMap() && area->getMapId() == sceneId) {
            mSelectAreaId = id;
            break;
        }
    }
    auto grid = getWidget<engine::GridView>("gvArea");
    // Only cells on screen are marked here; the others get their mark from
    // `onAreaItemEnterHandler` when they appear.
    for (size_t index : grid->getVisibleIndices()) {
        markSelection(grid->getCell(index), index);
    }
}

void MiniMapWorldView::onAreaItemEnterHandler(const engine::WidgetEvent& e) {
    if (e.index < 0 || !e.item || static_cast<size_t>(e.index) >= mAreaIds.size()) {
        return;
    }
    const size_t index = static_cast<size_t>(e.index);
    if (const MiniMapWorldVo* area = miniMap().getWorldDataById(mAreaIds[index])) {
        if (auto label = std::dynamic_pointer_cast<engine::Label>(e.item->getChildByName("labName"))) {
            label->setText(std::string(area->getName()));
        }
    }
    markSelection(e.item, index);
}

void MiniMapWorldView::markSelection(const engine::Widget::Ptr& row, size_t index) const {
    if (!row) {
        return;
    }
    if (auto mark = row->getChildByName("imgSelect")) {
        // Sets the mark either way, so a reused row loses the mark of the area it showed before.
        mark->setVisible(mSelectAreaId && index < mAreaIds.size() && mAreaIds[index] == *mSelectAreaId);
    }
}
