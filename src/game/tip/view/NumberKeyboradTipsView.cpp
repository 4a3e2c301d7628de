/*
 * Collects digits tapped on a pad into a string and, on confirm, turns that string into a number
 * held within the opener's range. Opening resets the typed text, the range and the callback before
 * reading the arguments, so nothing carries over from an earlier opening. Digit and delete taps
 * edit the string and refresh the label; the range is applied only at confirm.
 */
#include "game/tip/view/NumberKeyboradTipsView.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/tip/TipsHelper.h"

void NumberKeyboradTipsView::configUI() {
    mBg = getWidget("imgBg");
    mLabNum = getWidget<engine::Label>("labNum");
    for (int d = 0; d <= 9; ++d) {
        getWidget<engine::Button>("btnNum" + std::to_string(d));
    }
    getWidget<engine::Button>("btnDelete");
    getWidget<engine::Button>("btnConfirm");
}

void NumberKeyboradTipsView::active(const ViewArgs& args) {
    View::active(args);
    mTyped.clear();
    mMin = 0;
    mMax = 0;
    mOnChoose = {};
    if (const auto* data = args.find<TipsHelper::TipsData>(1)) {
        if (const auto* pad = std::get_if<TipsConst::NumberKeyboradData>(data)) {
            mMin = pad->min;
            // A maximum below the minimum is raised to it, because std::clamp needs a low bound
            // that is not above the high one: 5 and 3 give the range 5 to 5.
            mMax = std::max(pad->min, pad->max);
            mOnChoose = pad->onChoose;
        }
    }
    if (const auto* anchor = args.find<std::shared_ptr<engine::Widget>>(0); anchor && *anchor) {
        // Beside the widget it fills, above it.
        const engine::Vector2 at = (*anchor)->getScreenPosition();
        mBg->setScreenPosition({at.x, at.y - mBg->getSize().height});
    }
    updateLabel();
}

bool NumberKeyboradTipsView::deactive() {
    bool was = View::deactive();
    // Lets go of whatever the callback captured, so a closed pad does not keep it alive.
    mOnChoose = {};
    return was;
}

void NumberKeyboradTipsView::bindAllEvents() {
    View::bindAllEvents();
    for (int d = 0; d <= 9; ++d) {
        bindEvent(getWidget("btnNum" + std::to_string(d)), engine::WidgetEvents::Clicked,
                  [this, d](const engine::WidgetEvent&) { onClickNumHandler(d); });
    }
    bindEvent<&NumberKeyboradTipsView::onClickDeleteHandler>(getWidget("btnDelete"), engine::WidgetEvents::Clicked);
    bindEvent<&NumberKeyboradTipsView::onClickConfirmHandler>(getWidget("btnConfirm"), engine::WidgetEvents::Clicked);
}

void NumberKeyboradTipsView::onClickNumHandler(int digit) {
    if (mTyped == "0") {
        mTyped.clear(); // no leading zero
    }
    if (mTyped.size() >= kMaxDigits) {
        return;
    }
    mTyped.push_back(static_cast<char>('0' + digit));
    updateLabel();
}

void NumberKeyboradTipsView::onClickDeleteHandler() {
    if (!mTyped.empty()) {
        mTyped.pop_back();
    }
    updateLabel();
}

void NumberKeyboradTipsView::onClickConfirmHandler() {
    // Only digit characters get into the text, and at most 12 of them, so std::stoll can neither
    // fail to parse it nor overflow.
    int64_t value = mTyped.empty() ? mMin : std::stoll(mTyped);
    // With a range of 1 to 20, a typed 35 gives 20 and a typed 0 gives 1.
    value = std::clamp(value, mMin, mMax);
    // The callback may open or close windows: it is taken first.
    std::function<void(int64_t)> onChoose = std::move(mOnChoose);
    mOnChoose = {};
    close();
    if (onChoose) {
        onChoose(value);
    }
}

void NumberKeyboradTipsView::updateLabel() { mLabNum->setText(mTyped); }
