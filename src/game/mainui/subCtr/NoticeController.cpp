/*
 * Keeps the notice view in line with two conditions, the manager's switch and the local mShow,
 * which close() clears. checkIsShow compares them with mHasView and opens or closes the view; the
 * view's own close event resets mHasView, whoever closed it.
 */
#include "game/mainui/subCtr/NoticeController.h"

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/mainui/MainUIController.h"
#include "game/mainui/model/NoticeManager.h"

void NoticeController::init() {
    SubUIBaseController::init();
    ctx().modules().get<NoticeManager>().addEventListener<&NoticeController::onShowStateChange>(
        NoticeManager::LocalEvent::SHOW_STATE_CHANGE, this);
}

void NoticeController::close() {
    mShow = false;
    checkIsShow();
}

void NoticeController::checkIsShow() {
    auto& m = ctx().modules();
    auto* hud = m.find<MainUIController>();
    // Before the first scene entry there is no root: the view opens at top level.
    mParent = hud ? hud->getView() : nullptr;
    UI& ui = ctx().game().ui();
    if (m.get<NoticeManager>().getIsShowNotice() && mShow) {
        // mHasView prevents a second open and a second close listener. A HUD controller that lists
        // the view is needed too.
        if (!mHasView && hud && hud->getDynamicViewShow(kView)) {
            if (View* view = ui.open(kView, mParent)) {
                // Set only once open() has returned a view, so a failed open can be tried again by
                // the next check.
                mHasView = true;
                view->addEventListener<&NoticeController::onViewClose>(Event::UI_CLOSE, this);
            }
        }
        return;
    }
    if (mHasView) {
        // mHasView is left to onViewClose, which clears it when the close event arrives.
        ui.close(kView);
    }
}

void NoticeController::onShowStateChange() { checkIsShow(); }

void NoticeController::onViewClose(const ViewTargetRecord& record) {
    // Takes the listener off the closed view, as the next opening adds it again.
    if (record.target) {
        record.target->removeEventListener<&NoticeController::onViewClose>(Event::UI_CLOSE, this);
    }
    mHasView = false;
}
