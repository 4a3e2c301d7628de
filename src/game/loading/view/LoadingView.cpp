#include "game/loading/view/LoadingView.h"

#include <iterator>
#include <random>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ProgressBar.h"
#include "game/loading/LoadingManager.h"
#include "game/sdk/SdkState.h"
#include "game/sdk/SdkUser.h"

void LoadingView::active(const ViewArgs& args) {
    LoadingBaseView::active(args);
    AppContext& ctx = AppContext::current();
    std::uniform_int_distribution<size_t> pick(0, std::size(kPictures) - 1);
    mPicture = kPictures[pick(ctx.random())];
    // The runner sets the step count once the screen is open.
    startBar(mBar->getMaxValue(), ctx.modules().get<LoadingManager>().getContentByID(kWelcomeTip), 0);
}

bool LoadingView::deactive() { return LoadingBaseView::deactive(); }

void LoadingView::onShow(const ViewArgs& args) {
    LoadingBaseView::onShow(args);
    // Not the screen's own timer: a short loading closes the screen before the host's picture
    // is due to go, and the picture must go all the same.
    AppContext& ctx = AppContext::current();
    ctx.game().timer().delayCallback(
        kRemoveInitBgDelay, [] { SdkUser::removeInitBg(); }, &ctx.modules().get<SdkState>());
}
