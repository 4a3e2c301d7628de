/*
 * Joins a plot's text lines into one label and starts a timer for its display time. The timer and
 * a tap on the button both lead to finish, which stops the timer, runs the callback and closes the
 * window.
 */
#include "game/plot/view/MiddleDialogView.h"

#include <utility>

#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "game/plot/vo/DupPlotVo.h"

namespace {
// The kind of a text line of `dialogue`.
constexpr int64_t kTextLine = 1;
} // namespace

void MiddleDialogView::configUI() {
    mTxtDialog = getWidget<engine::Label>("txtDialog");
    mBtnNext = getWidget("btnNext");
}

void MiddleDialogView::active(const ViewArgs& args) { View::active(args); }

bool MiddleDialogView::deactive() {
    if (!View::deactive()) {
        return false;
    }
    if (mTimerId) {
        killTimer(*mTimerId);
        mTimerId.reset();
    }
    mDone = OwnerCallBack();
    return true;
}

void MiddleDialogView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&MiddleDialogView::finish>(mBtnNext, "Clicked");
}

void MiddleDialogView::showDialogList(const DupPlotVo& dupPlotVo, OwnerCallBack done) {
    mDone = std::move(done);
    mText.clear();
    const cfg::View lines = dupPlotVo.getDialogue();
    for (size_t i = 1; lines && i <= lines.size(); ++i) {
        const cfg::View line = lines.getTable(int64_t(i));
        // The text id is the third element, so shorter lines are skipped, as are kinds other than
        // 1.
        if (!line || line.size() < 3 || line.getInt(1) != kTextLine) {
            continue;
        }
        if (!mText.empty()) {
            mText += "\n";
        }
        mText += LanguageUtil::getLanguage(line.getInt(3));
    }
    mTxtDialog->setText(mText);
    // Otherwise the timer of an earlier plot would end this one too soon.
    if (mTimerId) {
        killTimer(*mTimerId);
    }
    const int64_t ms = dupPlotVo.getDurationTime();
    // 2500 ms gives 2.5 seconds; 0 or less gives the default 3.
    mTimerId = setTimer(ms > 0 ? double(ms) / 1000 : kDefaultSeconds, [this] { finish(); });
}

void MiddleDialogView::finish() {
    if (mTimerId) {
        killTimer(*mTimerId);
        mTimerId.reset();
    }
    // Emptied before the call, so the callback cannot run twice if it leads back here.
    OwnerCallBack done = std::exchange(mDone, OwnerCallBack());
    done();
    // The callback may already have closed the window.
    if (isActived()) {
        close();
    }
}
