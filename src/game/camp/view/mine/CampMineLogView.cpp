/*
 * Shows the manager's log list in a grid whose rows are reused. A refresh sets the count and
 * reloads; the grid then reports rows coming into view, and onRowEnter fills them from the list
 * entry at the same index. The list is read from the manager each time and not copied, so a change
 * to it has to lead to a refresh for rows and entries to agree.
 */
#include "game/camp/view/mine/CampMineLogView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/GridView.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/vo/CampMineLogVo.h"
#include "game/camp/view/CampMineViewUtil.h"
#include "game/camp/view/mine/CampMineLogRow.h"

namespace {
using CampMineViewUtil::mine;
constexpr const char* kBoundParam = "logRowBound";
} // namespace

void CampMineLogView::configUI() {
    BaseViewT102::configUI();
    setTitle("campMineLog");
    mGrid = getWidget<engine::GridView>("gv");
}

void CampMineLogView::active(const ViewArgs& args) {
    BaseViewT102::active(args);
    // A new opening starts at the first log, wherever the list was scrolled to before.
    mGrid->jumpToItem(0);
    refresh();
    // The HUD's log reminder goes, also with an empty list.
    mine().setMainLogRemindParam();
}

void CampMineLogView::bindAllEvents() {
    BaseViewT102::bindAllEvents();
    // Rows coming into view are no player input: connected directly.
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter, [this](const engine::WidgetEvent& e) {
        if (e.item && e.index >= 0) {
            onRowEnter(static_cast<size_t>(e.index), e.item);
        }
    });
}

void CampMineLogView::unbindAllEvents() {
    BaseViewT102::unbindAllEvents();
    // This connection was not made through bindEvent, so it is dropped here by hand; its handler
    // captures this window.
    mEnter = {};
}

void CampMineLogView::addAllGlobalEventHandler() {
    BaseViewT102::addAllGlobalEventHandler();
    mine().addEventListener<&CampMineLogView::refresh>(CampMineManager::LocalEvent::LOG_LIST_CHANGE, this);
}

void CampMineLogView::removeAllGlobalEventHandler() {
    if (ModulesDefine* m = liveModules()) {
        if (CampMineManager* manager = m->find<CampMineManager>()) {
            manager->removeEventListener<&CampMineLogView::refresh>(CampMineManager::LocalEvent::LOG_LIST_CHANGE, this);
        }
    }
    BaseViewT102::removeAllGlobalEventHandler();
}

void CampMineLogView::refresh() {
    const auto& logs = mine().getLogList();
    // The count is set before the reload, so that the reload already works with the length of the
    // new list.
    mGrid->setItemCount(logs.size());
    mGrid->reloadData();
    mGrid->setVisible(!logs.empty());
    getWidget("noArea")->setVisible(logs.empty());
}

void CampMineLogView::onRowEnter(size_t index, const engine::Widget::Ptr& row) {
    const auto& logs = mine().getLogList();
    // The index comes from the grid and may be older than the list: after a shrink from five logs
    // to three, index 4 is turned away here. Null entries are skipped as well.
    if (index >= logs.size() || !logs[index]) {
        return;
    }
    // The amount is worked out at the level stored in the log, whereas the award window passes the
    // player's present level.
    CampMineLogRow::fill(row, *logs[index], logs[index]->getPlayerZsLv());
    // A reused row keeps its bindings: they read the row's log at the press.
    if (!row->getParamBool(kBoundParam)) {
        row->setParam(kBoundParam, true);
        CampMineLogRow::bindButtons(
            *this, row, [](int64_t rowLogId) { return rowLogId; }, [this] { close(); });
    }
}
