/*
 * Counts down the last seconds before the quiz changes state, then closes itself. On activation
 * updateTimeInfo either starts a one-second timer or sets mCloseAtOnce for onShow to act on, so
 * active has to run before onShow. Once started, tick works on mLeft alone and does not read the
 * clock again.
 */
#include "game/campQuestion/view/CampQuestionStateTipView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/campQuestion/CampQuestionConst.h"
#include "game/campQuestion/model/CampQuestionManager.h"

void CampQuestionStateTipView::configUI() {
    View::configUI();
    mIconDesc = getWidget<engine::Picture>("icondesc");
    mLabTime = getWidget<engine::Label>("labTime");
}

void CampQuestionStateTipView::active(const ViewArgs& args) {
    View::active(args);
    updateTimeInfo();
}

void CampQuestionStateTipView::onShow(const ViewArgs& args) {
    View::onShow(args);
    if (mCloseAtOnce) {
        // Cleared before close(), so one decision closes the window once.
        mCloseAtOnce = false;
        close();
    }
}

bool CampQuestionStateTipView::deactive() {
    const bool done = View::deactive();
    stopTimer();
    return done;
}

void CampQuestionStateTipView::updateTimeInfo() {
    stopTimer();
    mCloseAtOnce = false;
    AppContext& ctx = AppContext::current();
    const CampQuestionManager::StateInfo info = ctx.modules().get<CampQuestionManager>().getCusQuestionStateInfo();
    const int state = info.state.value_or(CampQuestionConst::PartyState::Ready);
    const int64_t left = info.nextStateTime ? *info.nextStateTime - ctx.gameManager().getClientTime() : 0;
    // Only 1 to 10 seconds left start a countdown: 10 shows "10s", while 11, 0, a missing next
    // time or the Over state closes the window.
    if (state == CampQuestionConst::PartyState::Over || !info.nextStateTime || left <= 0 || left > kWarnSeconds) {
        mCloseAtOnce = true;
        return;
    }
    mIconDesc->loadTexture("camp.question.state" + std::to_string(state) + ".png");
    mLeft = left;
    mLabTime->setText(std::to_string(mLeft) + "s");
    mStartTimeTimerId = setTimer(1, [this] { tick(); });
}

void CampQuestionStateTipView::tick() {
    --mLeft;
    if (mLeft < 0) {
        stopTimer();
        close();
        return;
    }
    mLabTime->setText(std::to_string(mLeft) + "s");
}

void CampQuestionStateTipView::stopTimer() {
    // An id of 0 means that no timer runs, which isCounting also relies on.
    if (mStartTimeTimerId != 0) {
        killTimer(mStartTimeTimerId);
        mStartTimeTimerId = 0;
    }
}
