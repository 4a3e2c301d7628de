/*
 * Shows a text with a clock beside it and counts the clock down. showNotifi() replaces the text,
 * time, callback and timer together, so a second call takes over a running notice. Closing early
 * through deactive() drops the callback without running it.
 */
#include "game/activity/view/ActivityOddTimeNotifiView.h"


#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichLabel.h"

void ActivityOddTimeNotifiView::configUI() {
    mContent = getWidget<engine::RichLabel>("rlblContent");
    mTime = getWidget<engine::Label>("lblTime");
}

void ActivityOddTimeNotifiView::active(const ViewArgs& args) { View::active(args); }

bool ActivityOddTimeNotifiView::deactive() {
    stopCountdown();
    mFinish = {};
    mLeft = 0;
    return View::deactive();
}

std::string ActivityOddTimeNotifiView::timeText(int64_t seconds) { return TimeUtil::minuteSecondText(seconds); }

void ActivityOddTimeNotifiView::showNotifi(int64_t languageId, int64_t oddTime, OwnerCallBack finishCB) {
    // Only a language id comes from the server: its text is ours.
    mContent->setText(LanguageUtil::getLanguage(languageId != 0 ? languageId : kDefaultText));
    // The time follows the text, however long it is.
    mTime->setPosition(mContent->getPositionX() + mContent->getContentSize().width, mTime->getPositionY());
    // A time of 0 or less is still shown once and finishes on the first tick.
    mFinish = std::move(finishCB);
    mLeft = oddTime;
    mTime->setText(timeText(mLeft));
    stopCountdown();
    mTimer = setTimer(1, [this] { onTick(); });
}

void ActivityOddTimeNotifiView::stopCountdown() {
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
}

void ActivityOddTimeNotifiView::onTick() {
    if (--mLeft > 0) {
        mTime->setText(timeText(mLeft));
        return;
    }
    stopCountdown();
    // Moved into a local first, so the callback runs at most once and stays alive even if it leads
    // to deactive(), which clears mFinish.
    const OwnerCallBack finish = std::move(mFinish);
    mFinish = {};
    if (finish) {
        finish();
    }
    close();
}
