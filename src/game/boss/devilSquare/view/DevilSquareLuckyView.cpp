/*
 * Shows the luck bar and the time left before the player is put out, each refreshed along its own
 * path: the model's luck event redraws the bar with animation, while a 1-second timer rewrites the
 * time. The timer runs from active to deactive and works from the end time on each tick, so it
 * does not drift and picks up a changed end time.
 */
#include "game/boss/devilSquare/view/DevilSquareLuckyView.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/boss/BossConst.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"

namespace {
using LE = DevilSquareManager::LocalEvent;
namespace U = DevilSquareViewUtil;
} // namespace

std::string DevilSquareLuckyView::kickOutText(int64_t seconds) {
    const std::string plain = TimeUtil::secondNormalTime(std::max<int64_t>(seconds, 0), true);
    std::string text;
    // The text is rebuilt character by character because the full-width colon takes several bytes
    // in UTF-8 and cannot replace the one-byte colon in place.
    for (char c : plain) {
        if (c == ':') {
            text += "：";
        } else {
            text += c;
        }
    }
    return text;
}

void DevilSquareLuckyView::configUI() {
    View::configUI();
    U::setBar(*getWidget<engine::ProgressBar>("barLucky"), 0, false);
    getWidget<engine::Label>("txtLucky")->setText("幸运值 0");
    getWidget<engine::Label>("txtTime")->setText("00：00");
}

void DevilSquareLuckyView::active(const ViewArgs& args) {
    View::active(args);
    startOddTime();
    showLucky(false);
}

bool DevilSquareLuckyView::deactive() {
    const bool done = View::deactive();
    stopOddTime();
    return done;
}

void DevilSquareLuckyView::dtor() {
    listenModel(false);
    // The timer's callback captures this, so the timer must not outlive the window even if
    // deactive did not run.
    stopOddTime();
    View::dtor();
}

void DevilSquareLuckyView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    listenModel(true);
}

void DevilSquareLuckyView::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    listenModel(false);
}

void DevilSquareLuckyView::listenModel(bool on) {
    if (!mListening.turn(on)) {
        return;
    }
    // find is used with a null check, so a missing manager means no listening instead of a failed
    // access during teardown.
    if (auto* m = app().modules().find<DevilSquareManager>()) {
        ListenSwitch::follow<&DevilSquareLuckyView::onLuckyChangeHandler>(*m, on, LE::LUCKY_CHANGE, this);
    }
}

void DevilSquareLuckyView::showLucky(bool animate) { U::showLucky(*this, animate); }

void DevilSquareLuckyView::startOddTime() {
    // A second activation keeps the running timer; the direct call below fills the label without
    // waiting for the first tick.
    if (!mOddTimerId) {
        mOddTimerId = setTimer(1, [this] { updateOddTime(); });
    }
    updateOddTime();
}

void DevilSquareLuckyView::stopOddTime() {
    if (mOddTimerId) {
        killTimer(*mOddTimerId);
        mOddTimerId.reset();
    }
}

void DevilSquareLuckyView::updateOddTime() {
    const int64_t end = service<DevilSquareManager>().getNotifiOddTimeEnd(int(BossConst::DevilSquareNotifiOddTimeType::KickTimeEnd));
    // An end time of 0 or less counts as none and shows as zero time left.
    const int64_t left = end > 0 ? U::timeLeft(end) : 0;
    getWidget<engine::Label>("txtTime")->setText(kickOutText(left));
}
