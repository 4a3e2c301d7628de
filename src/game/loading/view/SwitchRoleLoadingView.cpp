/*
 * Moves a bar by a frame timer instead of by real progress: activation shows 20, and showing the
 * screen starts the count that onFrame passes to setValue.
 */
#include "game/loading/view/SwitchRoleLoadingView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"

void SwitchRoleLoadingView::active(const ViewArgs& args) {
    LoadingBaseView::active(args);
    mPicture = kPicture;
    startBar(100, sceneTip(), 20);
}

bool SwitchRoleLoadingView::deactive() {
    if (mFrameTimer != 0) {
        AppContext::current().game().timer().killFrameTimer(mFrameTimer);
        mFrameTimer = 0;
    }
    return LoadingBaseView::deactive();
}

void SwitchRoleLoadingView::onShow(const ViewArgs& args) {
    LoadingBaseView::onShow(args);
    mCount = kCreepStart;
    // Showing the screen again restarts the count but keeps the running timer, as two would double
    // the speed.
    if (mFrameTimer == 0) {
        mFrameTimer = AppContext::current().game().timer().addFrameTimer<&SwitchRoleLoadingView::onFrame>(this);
    }
}

void SwitchRoleLoadingView::onFrame(double) {
    setValue(static_cast<double>(mCount));
    ++mCount;
}

// The count reaches 99 on the 20th frame (80 + 19); later frames keep counting, but the bar stays
// there.
double SwitchRoleLoadingView::limitValue(double value) { return std::min(value, kMaxShown); }
