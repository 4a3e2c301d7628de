/*
 * Routes the two global tower events to one window and keeps a reference to it in mView while it
 * is open. Opening fills the tab arguments, asks the UI for the window, hooks its close event once
 * and then selects the tab. The reference is dropped in onViewClose, whichever way the window was
 * closed.
 */
#include "game/dup/TowerMainController.h"

#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/dup/DupEvents.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/view/TowerMainView.h"

void TowerMainController::listNotification() {
    addGlobalEventHandler<&TowerMainController::onOpenViewHandler>(Event::OPEN_TOWER_VIEW);
    addGlobalEventHandler<&TowerMainController::onCloseViewHandler>(Event::CLOSE_TOWER_VIEW);
}

void TowerMainController::onGameRestartedHandler() { ctx().modules().get<TowerMainManager>().clearData(); }

TowerMainView* TowerMainController::getView() const {
    return mView.get();
}

void TowerMainController::onOpenViewHandler(const std::optional<TabRequest>& request) {
    TowerMainView::Args args;
    // Both a missing request and a request without a tab type fall back to Towers.
    args.tabType = request && request->tabType ? *request->tabType : TowerConst::TabType::Towers.type;
    if (request) {
        args.subTabType = request->subTabType;
        args.autoOpen = request->autoOpen;
    }
    auto* view = dynamic_cast<TowerMainView*>(ctx().game().ui().open(TowerMainView::kModuleName));
    if (!view) {
        return;
    }
    // When the UI hands back the window already held, only the tab changes, so the close listener
    // is not added twice.
    if (view != getView()) {
        mView.reset(view);
        view->addEventListener<&TowerMainController::onViewClose>(Event::UI_CLOSE, this);
    }
    view->selectTab(args);
}

void TowerMainController::onCloseViewHandler() {
    if (TowerMainView* view = getView()) {
        view->close();
    }
}

void TowerMainController::onViewClose(const ViewTargetRecord& record) {
    TowerMainView* view = getView();
    if (record.target && record.target == view) {
        view->removeEventListener<&TowerMainController::onViewClose>(Event::UI_CLOSE, this);
        mView.reset();
    }
}
