/*
 * Shows a falling number, driven by a repeating timer that runs while mTimeIndex is set.
 * setCountDown() stores the number and starts the timer; update() draws it, plays the tick and
 * lowers it. A count of 3 shows 3 at once, then 2 and 1, and closes on the third timer tick.
 */
#include "game/common/battle/view/StartCountDown.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/Audio.h"
#include "engine/ui/Label.h"
#include "game/common/CommonEvents.h"
#include "game/scene/URLManager.h"

void StartCountDown::configUI() { mLabTxt = getWidget<engine::Label>("labTxt"); }

void StartCountDown::active(const ViewArgs& args) { View::active(args); }

bool StartCountDown::deactive() {
    if (!View::deactive()) {
        return false;
    }
    stopTimer();
    return true;
}

void StartCountDown::setCountDown(int64_t seconds) {
    mSecond = seconds;
    startTimer();
}

void StartCountDown::startTimer() {
    stopTimer();
    mTimeIndex = setTimer(kPeriod, [this] { update(); });
    // The timer is stored before this first update: with less than 1 second to count, update() has
    // to stop it again, which it could not do in the other order.
    update();
}

void StartCountDown::stopTimer() {
    if (mTimeIndex) {
        killTimer(*mTimeIndex);
        mTimeIndex.reset();
    }
}

void StartCountDown::update() {
    if (mSecond < 1) {
        stopTimer();
        close();
        AppContext::current().globalEvents().dispatchEvent(Event::CLOSE_START_COUNTDOWN);
        return;
    }
    mLabTxt->setText(std::to_string(mSecond));
    AppContext::current().game().audio().playEffect(URLManager::getAudioURL(
                                                        std::optional<std::string_view>(kTickSound)),
                                                    1, 1);
    // An unfinished pop would go on changing the scale that is set next.
    TweenLite::killTweenOf(mLabTxt);
    mLabTxt->setScale(kPopScale);
    TweenOptions pop;
    pop.scaleX = 1;
    pop.scaleY = 1;
    pop.ease = Ease::In;
    TweenLite::to(mLabTxt, kPopSeconds, pop);
    --mSecond;
}
