/*
 * Counts a cast down: startSing fixes an absolute end time on the game clock, a frame timer calls
 * update, and update draws the remainder until it stops the timer and closes the view.
 */
#include "game/mainui/view/sub/SingBar.h"

#include <cmath>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

bool SingBar::deactive() {
    const bool done = View::deactive();
    stopTimer();
    return done;
}

void SingBar::dtor() {
    stopTimer();
    View::dtor();
}

void SingBar::startSing(const std::string& name, int64_t totalTime, int64_t /*elapsed*/, bool reverse) {
    auto bar = getWidget<engine::ProgressBar>("bar");
    bar->setParam("reverse", int64_t(reverse ? 1 : 0));
    getWidget<engine::Label>("labTxt")->setText(name);
    bar->setMaxValue(100);
    bar->setPercent(100);
    mTotalTime = totalTime;
    // Storing the end, not the start, lets update get the time left with one subtraction.
    mTimeValue = app().game().getTimer() + totalTime;
    starTimer();
}

void SingBar::starTimer() {
    // A new cast during a running one must not leave two frame timers.
    stopTimer();
    mTimerIndex = app().game().timer().addFrameTimer<&SingBar::onFrame>(this);
}

void SingBar::stopTimer() {
    if (mTimerIndex != 0) {
        app().game().timer().killFrameTimer(mTimerIndex);
        mTimerIndex = 0;
    }
}

std::string SingBar::timeText(int64_t remainMs) {
    // 1250 ms gives 13 tenths, shown as "1.3s"; 1249 ms gives 12, shown as "1.2s".
    const auto tenths = static_cast<int64_t>(std::floor(double(remainMs) / 100.0 + 0.5));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "s";
}

void SingBar::update() {
    const int64_t r = mTimeValue - app().game().getTimer();
    auto bar = getWidget<engine::ProgressBar>("bar");
    // A cast without length has nothing to count: it reads as over.
    if (r <= 0 || mTotalTime <= 0) {
        stopTimer();
        bar->setPercent(0);
        close();
        return;
    }
    getWidget<engine::Label>("labTime")->setText(timeText(r));
    // 500 ms left of 2000 draws 25 percent.
    bar->setPercent(100.0 * double(r) / double(mTotalTime));
}
