/*
 * Runs a countdown on a one-second timer, popping the number at each step. showNotifi starts it,
 * tick lowers it, and the tick that reaches zero runs the callback and closes the window. From 3
 * it shows 3, 2 and 1, then finishes on the third tick.
 */
#include "game/duplicate/view/DupOddTimeNotifiView.h"

#include <string>
#include <utility>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "engine/ui/Label.h"
#include "game/scene/URLManager.h"

void DupOddTimeNotifiView::configUI() { mTxtTime = getWidget<engine::Label>("txtTime"); }

void DupOddTimeNotifiView::active(const ViewArgs& args) { View::active(args); }

bool DupOddTimeNotifiView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    stopTimer();
    mCount = 0;
    // Dropping the callback here keeps a window closed early from reporting a finished countdown.
    mFinishCB = OwnerCallBack();
    TweenLite::killTweenOf(mTxtTime);
    return true;
}

void DupOddTimeNotifiView::showNotifi(int64_t seconds, OwnerCallBack finishCB) {
    mFinishCB = std::move(finishCB);
    stopTimer();
    mCount = seconds;
    AppContext::current().game().audio().playEffect(URLManager::getAudioURL(
                                                        std::optional<std::string_view>(kStartSound)),
                                                    1, 1);
    mTimerId = setTimer(kPeriod, [this] { tick(); });
    showCount();
}

void DupOddTimeNotifiView::stopTimer() {
    if (mTimerId) {
        killTimer(*mTimerId);
        // isCounting reads this id, so it must be emptied along with the timer.
        mTimerId.reset();
    }
}

void DupOddTimeNotifiView::tick() {
    --mCount;
    if (mCount > 0) {
        showCount();
        return;
    }
    // Taken before it runs: the callback may start another countdown, which then stays.
    OwnerCallBack finish = std::exchange(mFinishCB, OwnerCallBack());
    stopTimer();
    finish();
    // The callback may have started a new countdown or closed the window already; in both cases
    // there is nothing to close here.
    if (!isCounting() && isActived()) {
        close();
    }
}

void DupOddTimeNotifiView::showCount() {
    mTxtTime->setText(std::to_string(mCount));
    // An older pop still running would go on writing the scale set below.
    TweenLite::killTweenOf(mTxtTime);
    mTxtTime->setScale(kPopScale);
    TweenOptions pop;
    pop.scaleX = 1;
    pop.scaleY = 1;
    pop.ease = Ease::In;
    TweenLite::to(mTxtTime, kPopSeconds, pop);
}
