/*
 * Answers the open event by opening the stone window and then choosing its tab.
 */
#include "game/stone/StoneController.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/base/view/BaseFullScreenViewT.h"
#include "game/event/Event.h"
#include "game/stone/StoneConst.h"

void StoneController::listNotification() {
    addGlobalEventHandler<&StoneController::onOpenViewHandler>(Event::OPEN_STONE_VIEW);
}

void StoneController::onOpenViewHandler(const std::optional<TabRequest>& request) {
    // The cast is null both when nothing was opened and when the view is of another type; no tab
    // is set then.
    auto* view = dynamic_cast<BaseFullScreenViewT*>(ctx().game().ui().open("StoneView"));
    if (!view) {
        return;
    }
    // Links name the tab by `tab_type`; other callers by `tabType`.
    std::optional<int64_t> tab;
    if (request) {
        // `tab_type` wins when both are set. If neither is, `tab` stays empty and the gem tab is
        // used below.
        tab = request->tab_type ? request->tab_type : request->tabType;
    }
    view->setTab(tab.value_or(StoneConst::TabType::Gem.type));
}
