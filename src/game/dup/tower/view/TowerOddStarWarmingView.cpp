/*
 * Redraws the remaining time each frame and ends once the client time has passed the end time.
 * showNotifi registers the frame timer, onFrame either rewrites the label or finishes, and
 * stopTimer is shared by the restart, finish, deactivate and destroy paths.
 */
#include "game/dup/tower/view/TowerOddStarWarmingView.h"

#include <utility>

#include "core/common/AppContext.h"
#include "core/common/Timer.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"

TowerOddStarWarmingView::~TowerOddStarWarmingView() = default;

void TowerOddStarWarmingView::configUI() { mLabTime = getWidget<engine::Label>("labTime"); }

void TowerOddStarWarmingView::active(const ViewArgs& args) { View::active(args); }

bool TowerOddStarWarmingView::deactive() {
    const bool done = View::deactive();
    stopTimer();
    mFinishCB = OwnerCallBack();
    return done;
}

void TowerOddStarWarmingView::dtor() {
    stopTimer();
    View::dtor();
}

std::string TowerOddStarWarmingView::timeText(int64_t endTime) {
    std::string text = TimeUtil::countDownTime(double(endTime), true);
    std::string out;
    // In UTF-8 the full-width colon takes three bytes instead of one, so 8 spare bytes cover four
    // colons.
    out.reserve(text.size() + 8);
    for (char c : text) {
        if (c == ':') {
            out += "：";
        } else {
            out += c;
        }
    }
    return out;
}

void TowerOddStarWarmingView::showNotifi(int64_t oddTime, OwnerCallBack finishCB) {
    mFinishCB = std::move(finishCB);
    // Must come before mEndTime is set, because stopTimer zeroes it.
    stopTimer();
    mEndTime = oddTime;
    mFrameTimer = app().game().timer().addFrameTimer<&TowerOddStarWarmingView::onFrame>(this);
    writeTime();
}

void TowerOddStarWarmingView::onFrame(double) {
    // An end time of 100 still counts at 100 and finishes at 101.
    if (mEndTime - app().gameManager().getClientTime() < 0) {
        OwnerCallBack finish = std::exchange(mFinishCB, OwnerCallBack());
        stopTimer();
        finish();
        // The timer was stopped before the action ran, so counting now means the action called
        // showNotifi again and the window must stay.
        if (!isCounting() && isActived()) {
            close();
        }
        return;
    }
    writeTime();
}

void TowerOddStarWarmingView::writeTime() {
    std::string text = timeText(mEndTime);
    if (text != mShown) {
        mShown = std::move(text);
        mLabTime->setText(mShown);
    }
}

void TowerOddStarWarmingView::stopTimer() {
    if (mFrameTimer != 0) {
        app().game().timer().killFrameTimer(mFrameTimer);
        mFrameTimer = 0;
    }
    mEndTime = 0;
}
