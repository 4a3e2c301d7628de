/*
 * Turns an end time into seconds left and then counts timer ticks instead of reading the clock
 * again. Both start methods go through begin, which shows the first value and sets the timer. The
 * view is held as a raw pointer, so stop has to run while the view still exists.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/GameManager.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/RichLabel.h"

namespace {
constexpr int64_t kSevenDayCountdownDaySeconds = 86400;
}

std::string SevenDayCountdown::timeText(int64_t seconds) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    // 86399 seconds take the first form, 86400 the second; -5 has become 0 above.
    return s < kSevenDayCountdownDaySeconds ? TimeUtil::secondNormalTime(s) : TimeUtil::secondChineseTime2(s);
}

std::string SevenDayCountdown::endText(int64_t seconds, std::optional<int64_t> prefixText) {
    std::string text;
    if (prefixText) {
        text = "<font color='#d6d6d6'>" + LanguageUtil::getLanguage(*prefixText) + "</font>";
    }
    return text + "<font color='#74fd54'>" + timeText(seconds) + "</font>";
}

void SevenDayCountdown::startEnd(View& view, std::shared_ptr<engine::RichLabel> label, int64_t endTime,
                                 std::optional<int64_t> prefixText) {
    label->setVisible(false);
    begin(
        view, endTime,
        [label, prefixText](int64_t left) {
            label->setText(endText(left, prefixText));
            label->setVisible(true);
        },
        true);
}

void SevenDayCountdown::startPlain(View& view, int64_t endTime, Show show) {
    begin(view, endTime, std::move(show), false);
}

void SevenDayCountdown::begin(View& view, int64_t endTime, Show show, bool lowerFirst) {
    stop();
    mView = &view;
    mShow = std::move(show);
    mLowerFirst = lowerFirst;
    mLeft = endTime - AppContext::current().gameManager().getClientTime();
    if (!mLowerFirst) {
        // The first display uses the time as it is; the ticks lower it.
        mLeft = std::max<int64_t>(mLeft, 0);
        mShow(mLeft);
        if (mLeft > 0) {
            mTimer = view.setTimer(1, [this] { tick(); });
        }
        return;
    }
    // Set before the first tick: with one second left, that tick reaches zero and stop must find a
    // timer to kill. With 10 left, 9 shows at once.
    mTimer = view.setTimer(1, [this] { tick(); });
    tick();
}

void SevenDayCountdown::tick() {
    mLeft = std::max<int64_t>(mLeft - 1, 0);
    if (mShow) {
        mShow(mLeft);
    }
    if (mLeft == 0) {
        stop();
    }
}

// Does nothing without a timer, so repeated calls are harmless. mLeft and mShow keep their values.
void SevenDayCountdown::stop() {
    if (mTimer && mView) {
        mView->killTimer(*mTimer);
    }
    mTimer.reset();
}
