/*
 * Shows three explanation texts and a countdown, and dispatches START_TITAN_GROW_DUP when the
 * countdown ends or a button is tapped. All of these routes meet in onOk, which stops the timer
 * before it sends the event and closes the window.
 */
#include "game/dup/growDup/view/GrowDupPassExplainView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/dup/growDup/GrowDupEvents.h"
#include "game/dup/growDup/view/GrowDupViewUtil.h"

void GrowDupPassExplainView::configUI() {
    BaseViewT103::configUI();
    setTitle("growDupPassExplain");
    mLabTime = getWidget<engine::Label>("labTime");
    mBtn = getWidget("btn");
}

void GrowDupPassExplainView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    getWidget<engine::Label>("labDesc1")->setText(LanguageUtil::getLanguage(9135));
    getWidget<engine::Label>("labDesc2")->setText(LanguageUtil::getLanguage(9136));
    getWidget<engine::Label>("labDesc3")->setText(LanguageUtil::getLanguage(9137));
    // The full count is shown at once and the first tick comes a second later: the caption goes
    // 10, 9, 8 and so on, and the tenth tick shows 0 and calls onOk.
    mTime = kCountdown;
    mLabTime->setText(GrowDupViewUtil::countdownCaption(kCaption, mTime));
    Timer& timer = app().game().timer();
    mCountdown = TimerHandle(timer, timer.addTimer(
                                        1.0,
                                        [](GrowDupPassExplainView& v) {
                                            --v.mTime;
                                            v.mLabTime->setText(GrowDupViewUtil::countdownCaption(kCaption, v.mTime));
                                            if (v.mTime <= 0) {
                                                v.mCountdown.reset();
                                                v.onOk();
                                            }
                                        },
                                        this));
}

bool GrowDupPassExplainView::deactive() {
    // Closing by another route must also stop the countdown, or a later tick would ask for the
    // start from a closed window.
    mCountdown.reset();
    return BaseViewT103::deactive();
}

void GrowDupPassExplainView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&GrowDupPassExplainView::onOk>(mBtn, engine::WidgetEvents::Clicked);
    // The frame's close button also asks for the start.
    const engine::Widget::Ptr close = getWidget("btnClose");
    // This has to follow the base class's bindAllEvents: it takes off the click handling set up
    // there, so that a tap on the close button runs onOk alone.
    unbindEvent(close, engine::WidgetEvents::Clicked);
    bindEvent<&GrowDupPassExplainView::onOk>(close, engine::WidgetEvents::Clicked);
}

void GrowDupPassExplainView::onOk() {
    // Stopped first, so that no tick can reach 0 and dispatch the start a second time.
    mCountdown.reset();
    app().globalEvents().dispatchEvent(Event::START_TITAN_GROW_DUP);
    close();
}
