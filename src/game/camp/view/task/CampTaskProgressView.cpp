/*
 * Plays a chain of three tweens on the show area, each started by the end of the one before: fade
 * in, hold, then rise and fade out, after which the view closes. With the times set here a full
 * run takes 0.3 + 1.5 + 0.5 + 0.3 = 2.6 seconds.
 */
#include "game/camp/view/task/CampTaskProgressView.h"

#include <string>

#include "core/common/TweenLite.h"
#include "engine/ui/Label.h"

void CampTaskProgressView::configUI() {
    mShowArea = getWidget("showArea");
    mLabel = getWidget<engine::Label>("labProgress");
    // Kept because fadeOut moves the area; each show starts again from this height.
    mLayoutY = mShowArea->getPositionY();
}

bool CampTaskProgressView::deactive() {
    // The tween callbacks hold this view, so none may be left to fire after closing.
    TweenLite::killTweenOf(mShowArea);
    return View::deactive();
}

void CampTaskProgressView::show(int64_t cusProgress, int64_t maxProgerss) {
    mLabel->setText("(" + std::to_string(cusProgress) + "杠" + std::to_string(maxProgerss) + ")");
    // A flash still running must end first, or it would go on changing the opacity and its chain
    // could close the view early.
    TweenLite::killTweenOf(mShowArea);
    mShowArea->setOpacity(0);
    mShowArea->setPosition(mShowArea->getPosition().x, mLayoutY);
    TweenOptions in;
    in.alpha = 1;
    in.onComplete = [this](const std::vector<std::any>&) { hold(); };
    TweenLite::to(mShowArea, kFadeTime, std::move(in));
}

// The opacity is already 1, so this tween changes nothing visible and serves as a two-second
// pause.
void CampTaskProgressView::hold() {
    TweenOptions still;
    still.delay = kHoldDelay;
    still.alpha = 1;
    still.onComplete = [this](const std::vector<std::any>&) { fadeOut(); };
    TweenLite::to(mShowArea, kHoldTime, std::move(still));
}

void CampTaskProgressView::fadeOut() {
    TweenOptions out;
    out.alpha = 0;
    out.y = mLayoutY + kRise;
    out.onComplete = [this](const std::vector<std::any>&) { close(); };
    TweenLite::to(mShowArea, kFadeTime, std::move(out));
}
