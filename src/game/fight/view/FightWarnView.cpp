/*
 * Puts a warning on a label that is made once and then found again by its name, and closes the
 * view when the time given with the latest message has run out. Expiry takes two steps: `hide`
 * empties the timer handle, and a frame later the view closes unless `showText` has filled the
 * handle again.
 */
#include "game/fight/view/FightWarnView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/utils/Color.h"
#include "engine/ui/Label.h"

void FightWarnView::showText(const std::string& message, int64_t remainingMs) {
    std::shared_ptr<engine::Label> label = std::dynamic_pointer_cast<engine::Label>(getUI()->getChildByName(kTextName));
    if (!label) {
        label = engine::Label::create(std::string(kTextName));
        label->setSize({200, 30});
        label->setTextEffect(engine::Label::kTextEffectOutline, Color::BLACK);
        label->setTextColor(Color::RED);
        label->setAnchorPoint({0.5, 1});
        label->setTextHorizontalAlignment(engine::Label::HAlign::Center);
        label->setTextVerticalAlignment(engine::Label::VAlign::Center);
        label->setFontSize(40);
        getUI()->addChild(label);
    }
    label->setText(message);

    Timer& timer = AppContext::current().game().timer();
    // The cast keeps the fraction: 1500 ms waits 1.5 s, where whole division would give 1 s.
    mHideTimerId =
        TimerHandle(timer, timer.delayCallback(static_cast<double>(remainingMs) / 1000, &FightWarnView::hide, this));
}

void FightWarnView::hide() {
    // Emptied first, so that a filled handle in the next frame means a newer warning.
    mHideTimerId = TimerHandle();
    // A warning that arrives before the close restarted the time: it stays.
    AppContext::current().game().timer().delayToNextFrame(
        [](FightWarnView& self, double) {
            if (!self.isHidePending()) {
                self.close();
            }
        },
        this);
}

void FightWarnView::close() {
    mHideTimerId = TimerHandle();
    View::close();
}

void FightWarnView::dtor() {
    mHideTimerId = TimerHandle();
    View::dtor();
}
