/*
 * Maps scene-building and world-entry events to marks on a bar of 100, starting at 10, and closes
 * the window one frame after the bar is full. The close is queued on the timer and is not
 * cancelled by deactive, so two fields guard it: mClosing stops a second request within one
 * activation, and mActivation tells a queued close whether it still belongs to the screen now
 * showing.
 */
#include "game/loading/view/SwitchSceneLoadingView.h"

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/ui/UI.h"
#include "game/loading/view/SceneProgress.h"
#include "game/scene/SceneEvents.h"

void SwitchSceneLoadingView::active(const ViewArgs& args) {
    // The picture comes from the opening arguments; onShow later puts it on the background.
    mPicture = args.as<Args>().sceneLoading;
    LoadingBaseView::active(args);
    // A new number makes closes queued earlier stale, and clearing mClosing lets this activation
    // queue its own.
    ++mActivation;
    mClosing = false;
    startBar(100, sceneTip(), 10);
}

bool SwitchSceneLoadingView::deactive() { return LoadingBaseView::deactive(); }

void SwitchSceneLoadingView::addAllGlobalEventHandler() {
    addGlobalEventHandler<&SwitchSceneLoadingView::onBuildSceneProgressHandler>(Event::BUILD_SCENE_PROGRESS);
    addGlobalEventHandler<&SwitchSceneLoadingView::onBuildSceneSuccessHandler>(Event::BUILD_SCENE_SUCCESS);
    addGlobalEventHandler<&SwitchSceneLoadingView::onEnterWorldCompClientHandler>(Event::ENTER_WORLD_COMP_CLIENT);
    addGlobalEventHandler<&SwitchSceneLoadingView::onEnterWorldCompServerHandler>(Event::ENTER_WORLD_COMP_SERVER);
    addGlobalEventHandler<&SwitchSceneLoadingView::onEnterSceneSuccessHandler>(Event::ENTER_SCENE_SUCCESS);
}

void SwitchSceneLoadingView::onBuildSceneProgressHandler(int64_t done, int64_t total) {
    if (std::optional<double> value = SceneProgress::barValue(done, total)) {
        setValue(*value);
    }
}

void SwitchSceneLoadingView::onBuildSceneSuccessHandler() { setValue(80); }
void SwitchSceneLoadingView::onEnterWorldCompClientHandler() { setValue(90); }
void SwitchSceneLoadingView::onEnterWorldCompServerHandler() { setValue(95); }
void SwitchSceneLoadingView::onEnterSceneSuccessHandler() { setValue(100); }

void SwitchSceneLoadingView::onBarFull() {
    if (mClosing) {
        return;
    }
    mClosing = true;
    AppContext::current().game().timer().delayToNextFrame(
        [activation = mActivation](SwitchSceneLoadingView& self, double) {
            // If activation 1 fills the bar and the window is reopened before the next frame, the
            // count is 2, the captured 1 no longer matches and the new screen stays open.
            if (self.mActivation == activation && self.isActived()) {
                AppContext::current().game().ui().close(kModuleName);
            }
        },
        this);
}
