/*
 * Opens the logo and sets up to two timers, both counted from that moment: one starts the fade,
 * the other closes the logo and runs the callback.
 */
#include "game/logoui/LogoController.h"

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/logoui/view/LogoView.h"

void LogoController::startShow(std::function<void()> callback) {
    Game& game = ctx().game();
    mView = game.ui().open<LogoView>();
    game.timer().delayCallback(
        kFadeStart,
        [](LogoController& self) {
            if (LogoView* view = self.heldView()) {
                view->runAction(kFadeTime);
            }
        },
        this);
    // Without a callback the second timer is not set, and nothing here closes the logo.
    if (!callback) {
        return;
    }
    game.timer().delayCallback(
        kHandOver,
        [callback = std::move(callback)](LogoController& self) {
            if (LogoView* view = self.heldView()) {
                view->stopAction();
            }
            // Cleared before the callback runs, so a callback that calls startShow again keeps its
            // new view.
            self.mView = nullptr;
            self.ctx().game().ui().close(LogoView::kModuleName);
            callback();
        },
        this);
}

// mView is only compared, not dereferenced, as its view may be gone.
LogoView* LogoController::heldView() const {
    if (!mView) {
        return nullptr;
    }
    // Someone else may have closed it meanwhile.
    return ctx().game().ui().getOpenedUI(LogoView::kModuleName) == mView ? mView : nullptr;
}
