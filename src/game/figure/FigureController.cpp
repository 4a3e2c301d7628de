/*
 * Answers the open-figure event by showing one window on the requested tab. The handler first asks
 * the tab's growth line whether its data has arrived, and shows a message instead if not. It then
 * reuses the window it holds or opens one, selects the tab and listens for the close, which
 * releases the window again.
 */
#include "game/figure/FigureController.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/LanguageUtil.h"
#include "game/event/Event.h"
#include "game/figure/model/FigureConst.h"
#include "game/figure/model/FigureMainManager.h"
#include "game/figure/model/IGrowthLine.h"
#include "game/figure/view/FigureView.h"
#include "game/message/Message.h"

void FigureController::listNotification() {
    addGlobalEventHandler<&FigureController::onOpenViewHandler>(Event::OPEN_FIGURE_VIEW);
}

void FigureController::onGameRestartedHandler() {
    Controller::onGameRestartedHandler();
    // Red points computed before the restart are cleared here, apart from the window reference,
    // which is left as it is.
    ctx().modules().get<FigureMainManager>().clearRedPointData();
}

FigureView* FigureController::getView() const {
    return mView.get();
}

void FigureController::onOpenViewHandler(const std::optional<TabRequest>& request) {
    // A missing request, or one without a tab type, opens the wing tab.
    const int64_t type = request && request->tabType ? *request->tabType : FigureConst::TabType::Wing.type;
    // A type without a growth line gets the shared base, which never has data.
    if (!ctx().modules().get<FigureMainManager>().getManagerByTabType(int(type)).getIsRecInitData()) {
        ctx().modules().get<Message>().show(LanguageUtil::getLanguage(kNotReadyText) + std::to_string(type));
        return;
    }
    FigureView* view = getView();
    if (!view) {
        // The cast also yields null when the opened view is of another class, and nothing is held
        // then.
        view = dynamic_cast<FigureView*>(ctx().game().ui().open(kViewName));
        if (!view) {
            return;
        }
        mView.reset(view);
    }
    const bool hasParam = request && !request->tabParam.isNil();
    // Runs for a window already open too, so a second request switches its tab.
    view->setTab(type, hasParam ? ViewArgs::of(request->tabParam) : ViewArgs());
    // One registration per handler and owner: a second open adds nothing.
    view->addEventListener<&FigureController::onClosePanelHandler>(Event::UI_CLOSE, this);
}

void FigureController::onClosePanelHandler(const ViewTargetRecord& record) {
    FigureView* view = getView();
    // A close event whose target is not the window held leaves the reference untouched.
    if (!view || record.target != view) {
        return;
    }
    view->removeEventListener<&FigureController::onClosePanelHandler>(Event::UI_CLOSE, this);
    mView.reset();
}
