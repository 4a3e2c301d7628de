/*
 * Two countdown windows that close themselves when their time is up, one running to the manager's
 * notice time, the other to the end time carried by each monster notice. Both subtract the client
 * clock from that time once and then count ticks. A window's mTimer holds either the repeating
 * tick or the one-shot close, so stop must run before another timer is set, or the old one could
 * no longer be killed.
 */
#include "game/campBoss/view/CampBossNoticeView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Label.h"
#include "game/camp/model/CampBossManager.h"

namespace {
using E = CampBossManager::LocalEvent;
int64_t clientTime() { return AppContext::current().gameManager().getClientTime(); }

// Turns 65 into "01：05". UTC keeps a time zone offset out of what is a duration; the full-width
// colon takes several bytes, hence a string and not a char.
std::string fullWidthClock(int64_t seconds) {
    std::string text = TimeUtil::timeConversion(seconds, "mm:ss", TimeUtil::Zone::Utc);
    std::string out;
    for (char c : text) {
        out += c == ':' ? std::string("：") : std::string(1, c);
    }
    return out;
}
} // namespace

void CampBossNoticeView::active(const ViewArgs& args) {
    View::active(args);
    service<CampBossManager>().addEventListener<&CampBossNoticeView::restart>(E::NOTICE_TIME_CHANGE, this);
    restart();
}

bool CampBossNoticeView::deactive() {
    stop();
    service<CampBossManager>().removeEventListener<&CampBossNoticeView::restart>(E::NOTICE_TIME_CHANGE, this);
    return View::deactive();
}

// The time left is read once from the clock, then lowered a second at a time.
void CampBossNoticeView::restart() {
    stop();
    // With no notice time the difference is not positive, so show schedules the close at once.
    mLeft = service<CampBossManager>().getNoticeTime().value_or(0) - clientTime();
    show();
    // When nothing is left, show has already put the closing timer into mTimer, and it must not be
    // overwritten.
    if (isActived() && mLeft > 0) {
        mTimer = setTimer(1.0, [this] {
            --mLeft;
            show();
        });
    }
}

void CampBossNoticeView::show() {
    auto label = getWidget<engine::Label>("labTime");
    if (mLeft > 0) {
        label->setText(fullWidthClock(mLeft));
        return;
    }
    label->setText(fullWidthClock(0));
    // Ends the repeating tick, which may be the very caller, before its id is replaced.
    stop();
    // On the next frame: a window cannot close while it is being opened.
    mTimer = setTimer(0, [this] {
        stop();
        close();
    });
}

void CampBossNoticeView::stop() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

void CampBossWarmView::active(const ViewArgs& args) {
    View::active(args);
    service<CampBossManager>().addEventListener<&CampBossWarmView::onMonNotice>(E::MON_NOTIC, this);
}

bool CampBossWarmView::deactive() {
    stop();
    service<CampBossManager>().removeEventListener<&CampBossWarmView::onMonNotice>(E::MON_NOTIC, this);
    return View::deactive();
}

// The window never shows 0: the last second closes it.
void CampBossWarmView::onMonNotice(const int64_t& endTime, const int64_t& count) {
    getWidget<engine::Label>("labMonNum")->setText(std::to_string(count));
    // A new notice replaces the running countdown. With an end time of 1000 at clock 997, the
    // label shows 3, 2, 1 and the third tick closes the window.
    stop();
    mLeft = endTime - clientTime();
    if (mLeft <= 0) {
        // On the next frame: the notice may come while the window is being opened.
        mTimer = setTimer(0, [this] {
            stop();
            close();
        });
        return;
    }
    getWidget<engine::Label>("labTime")->setText(std::to_string(mLeft));
    mTimer = setTimer(1.0, [this] { tick(); });
}

void CampBossWarmView::tick() {
    --mLeft;
    if (mLeft <= 0) {
        stop();
        close();
        return;
    }
    getWidget<engine::Label>("labTime")->setText(std::to_string(mLeft));
}

void CampBossWarmView::stop() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}
