/*
 * Shows one dungeon warning in one of two layouts, chosen by whether the plot id has a picture: a
 * picture tip, or a clock that counts down. showTipList stores the callback and starts exactly one
 * of three timers, and each of them ends in finish. finish stops the timers, closes the window and
 * then runs the callback, while deactive stops the timers without running it.
 */
#include "game/dup/growDup/view/GrowDupPlotView.h"

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/plot/vo/DupPlotVo.h"

std::string_view GrowDupPlotView::tipPicture(int64_t plotId) {
    switch (plotId) {
    case 41: return "unpack/GrowDupDedc1.png";
    case 42: return "unpack/GrowDupDedc2.png";
    case 43: return "unpack/GrowDupDedc3.png";
    case 44: return "unpack/GrowDupDedc5.png";
    // An id without a picture is not an error: the empty result sends showTipList to the clock
    // layout.
    default: return {};
    }
}

void GrowDupPlotView::configUI() {
    View::configUI();
    mWtTip1 = getWidget("wtTip1");
    mWtTip2 = getWidget("wtTip2");
    mImgDesc = mWtTip1->seek<engine::Picture>("imgDesc");
    mLabTimer = getWidget<engine::Label>("labTimer");
    mLabTime = mWtTip2->seek<engine::Label>("labTime");
}

bool GrowDupPlotView::deactive() {
    stopTimers();
    return View::deactive();
}

void GrowDupPlotView::stopTimers() {
    mDelay.reset();
    mCount.reset();
    mClock.reset();
}

// The callback is moved into a local before the window closes, so it survives whatever closing
// does to the members and may itself call showTipList, which stores a new one. mCallback is
// emptied explicitly because a moved-from std::function has no guaranteed state.
void GrowDupPlotView::finish() {
    stopTimers();
    std::function<void()> callback = std::move(mCallback);
    mCallback = {};
    close();
    if (callback) {
        callback();
    }
}

void GrowDupPlotView::showClock() {
    // Below 10 a zero is added, so 9 shows as 00：09 and 10 as 00：10. The clamp keeps a count that
    // has passed 0 from showing a minus sign.
    mLabTime->setText(mSeconds < 10 ? "00：0" + std::to_string(std::max<int64_t>(mSeconds, 0))
                                    : "00：" + std::to_string(mSeconds));
}

void GrowDupPlotView::showTipList(const DupPlotVo& plotVo, std::function<void()> callback) {
    mCallback = std::move(callback);
    const int64_t ms = plotVo.getDurationTime();
    // Rounds up to whole seconds: 2500 ms gives 3499 / 1000 = 3, and 3000 ms gives 3999 / 1000 =
    // 3. Zero or a negative duration gives 0.
    mSeconds = ms > 0 ? (ms + 999) / 1000 : 0;
    mLabTimer->setVisible(plotVo.getId() == kCountingPlot);
    Timer& timer = app().game().timer();
    const std::string_view picture = tipPicture(plotVo.getId());
    if (!picture.empty()) {
        mWtTip1->setVisible(true);
        mWtTip2->setVisible(false);
        mImgDesc->loadTexture(std::string(picture));
        mImgDesc->sizeToImage();
        // A timer left from an earlier call would otherwise finish this tip too soon and run its
        // callback.
        stopTimers();
        if (plotVo.getId() == kCountingPlot) {
            mLabTimer->setText(std::to_string(mSeconds) + "s");
            mCount = TimerHandle(timer, timer.addTimer(
                                            1.0,
                                            [](GrowDupPlotView& v) {
                                                --v.mSeconds;
                                                v.mLabTimer->setText(std::to_string(v.mSeconds) + "s");
                                                if (v.mSeconds <= 0) {
                                                    v.finish();
                                                }
                                            },
                                            this));
        } else {
            // No number is on show here, so a single delayed call replaces the ticking and
            // mSeconds stays unchanged.
            mDelay = TimerHandle(timer, timer.delayCallback(
                                            double(mSeconds), [](GrowDupPlotView& v) { v.finish(); }, this));
        }
        return;
    }
    mWtTip2->setVisible(true);
    mWtTip1->setVisible(false);
    showClock();
    stopTimers();
    mClock = TimerHandle(timer, timer.addTimer(
                                    1.0,
                                    [](GrowDupPlotView& v) {
                                        --v.mSeconds;
                                        v.showClock();
                                        // The test comes after the decrement, so a duration of 0
                                        // still stays up until the first tick, which takes the
                                        // count to -1.
                                        if (v.mSeconds <= 0) {
                                            v.finish();
                                        }
                                    },
                                    this));
}
