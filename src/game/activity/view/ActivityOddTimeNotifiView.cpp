#include "game/activity/view/ActivityOddTimeNotifiView.h"

#include <cstdio>

#include "core/utils/LanguageUtil.h"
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

std::string ActivityOddTimeNotifiView::timeText(int64_t seconds) {
    const int64_t s = seconds < 0 ? 0 : seconds;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02lld：%02lld", static_cast<long long>(s / 60), static_cast<long long>(s % 60));
    return buf;
}

void ActivityOddTimeNotifiView::showNotifi(int64_t languageId, int64_t oddTime, OwnerCallBack finishCB) {
    // Only a language id comes from the server: its text is ours.
    mContent->setText(LanguageUtil::getLanguage(languageId != 0 ? languageId : kDefaultText));
    // The time follows the text, however long it is.
    mTime->setPosition(mContent->getPositionX() + mContent->getContentSize().width, mTime->getPositionY());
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
    const OwnerCallBack finish = std::move(mFinish);
    mFinish = {};
    if (finish) {
        finish();
    }
    close();
}
