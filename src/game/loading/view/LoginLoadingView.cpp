/*
 * Turns the events of entering the world into fixed marks on a bar of 100 and closes the window
 * when the bar is full. The game start sets 10, scene building moves the bar between 20 and 80,
 * the two world-entry events set 90 and 95, and the scene entry sets 100. That last value makes
 * the base class call onBarFull, which starts a short timer for the close. mCloseTimer is the
 * shared state: it is nonzero while that close is pending.
 */
#include "game/loading/view/LoginLoadingView.h"

#include <iterator>
#include <random>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/loading/LoadingEvents.h"
#include "game/loading/view/SceneProgress.h"
#include "game/login/model/LoginManager.h"
#include "game/scene/SceneEvents.h"

void LoginLoadingView::active(const ViewArgs& args) {
    LoadingBaseView::active(args);
    AppContext& ctx = AppContext::current();
    std::uniform_int_distribution<size_t> pick(0, std::size(kPictures) - 1);
    mPicture = kPictures[pick(ctx.random())];
    // Only the first world loading after a creation shows a creation line.
    LoginManager& login = ctx.modules().get<LoginManager>();
    const bool created = login.getIsCreatePlayer().value_or(false);
    // Cleared as soon as it is read, so that a later login with an existing role gets a general
    // tip.
    login.setIsCreatePlayer(false);
    startBar(100, sceneTip(created), 0);
}

bool LoginLoadingView::deactive() {
    // A close still pending would otherwise hit the next opening of this window and send its event
    // a second time.
    if (mCloseTimer != 0) {
        AppContext::current().game().timer().killTimer(mCloseTimer);
        mCloseTimer = 0;
    }
    return LoadingBaseView::deactive();
}

void LoginLoadingView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&LoginLoadingView::onGameStartHandler>(Event::GAME_START);
    addGlobalEventHandler<&LoginLoadingView::onBuildSceneProgressHandler>(Event::BUILD_SCENE_PROGRESS);
    addGlobalEventHandler<&LoginLoadingView::onBuildSceneSuccessHandler>(Event::BUILD_SCENE_SUCCESS);
    addGlobalEventHandler<&LoginLoadingView::onEnterWorldCompClientHandler>(Event::ENTER_WORLD_COMP_CLIENT);
    addGlobalEventHandler<&LoginLoadingView::onEnterWorldCompServerHandler>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&LoginLoadingView::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
}

void LoginLoadingView::onGameStartHandler() { setValue(10); }

void LoginLoadingView::onBuildSceneProgressHandler(int64_t done, int64_t total) {
    // One part of three gives 20 + 60 / 3 = 40; a total of 0 gives no value and leaves the bar
    // where it is.
    if (std::optional<double> value = SceneProgress::barValue(done, total)) {
        setValue(*value);
    }
}

void LoginLoadingView::onBuildSceneSuccessHandler() { setValue(80); }
void LoginLoadingView::onEnterWorldCompClientHandler() { setValue(90); }
void LoginLoadingView::onEnterWorldCompServerHandler() { setValue(95); }
void LoginLoadingView::onEnterSceneSuccessHandler() { setValue(100); }

void LoginLoadingView::onBarFull() {
    // The bar can be set to 100 again during the delay; the pending timer already covers that.
    if (mCloseTimer != 0) {
        return;
    }
    mCloseTimer = AppContext::current().game().timer().delayCallback(
        kCloseDelay,
        [](LoginLoadingView& self) {
            // The timer has fired, so its id is dropped before the close, and deactive then has
            // nothing to kill.
            self.mCloseTimer = 0;
            AppContext& ctx = AppContext::current();
            ctx.game().ui().close(kModuleName);
            // Sent after the close call, since the event tells its listeners that the screen has
            // gone.
            ctx.globalEvents().dispatchEvent(Event::CLOSE_LOADING_VIEW);
        },
        this);
}
