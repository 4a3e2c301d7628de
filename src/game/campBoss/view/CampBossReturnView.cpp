/*
 * Drives the HUD button that leads back to the faction boss. Two model events, the boss state and
 * the complete state, both end in refreshState, which works out the whole look from the model each
 * time or closes the view. Clicks are not handled here but raised as requests on the view itself.
 * The close timer is the only state kept, and each way of closing found here stops it first.
 */
#include "game/campBoss/view/CampBossReturnView.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Picture.h"
#include "engine/ui/WidgetEvent.h"
#include "game/camp/model/CampBossManager.h"

namespace {
using E = CampBossManager::LocalEvent;
} // namespace

void CampBossReturnView::active(const ViewArgs& args) {
    View::active(args);
    service<CampBossManager>().addEventListener<&CampBossReturnView::refreshState>(E::BOSS_STATE_CHANGE, this);
    service<CampBossManager>().addEventListener<&CampBossReturnView::refreshState>(E::COMPLETE_STATE_CHANGE, this);
    // This first refresh may close the view at once, so it comes after the listeners that deactive
    // removes.
    refreshState();
}

bool CampBossReturnView::deactive() {
    stopCloseTimer();
    service<CampBossManager>().removeEventListener<&CampBossReturnView::refreshState>(E::BOSS_STATE_CHANGE, this);
    service<CampBossManager>().removeEventListener<&CampBossReturnView::refreshState>(E::COMPLETE_STATE_CHANGE, this);
    return View::deactive();
}

void CampBossReturnView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampBossReturnView::onReturnClicked>(getWidget("btnReturn"), engine::WidgetEvents::Clicked);
    bindEvent<&CampBossReturnView::onCloseClicked>(getWidget("btnClose"), engine::WidgetEvents::Clicked);
}

// A lost fight takes the button away; after the end it shows the finished face for a while.
void CampBossReturnView::refreshState() {
    const CampBossManager& m = service<CampBossManager>();
    if (!m.getCompleteState()) {
        stopCloseTimer();
        close();
        return;
    }
    const bool finished = m.getBossState() == CampBossConst::BossState::FINISH;
    getWidget("btnReturn")->setVisible(!finished);
    getWidget<engine::Picture>("bg")->loadTexture(finished ? kFinishBg : kLiveBg);
    if (finished) {
        // Both events can arrive after the end; dropping the old timer keeps a single one running
        // and starts the ten seconds again.
        stopCloseTimer();
        mCloseTimer = setTimer(kFinishCloseDelay, [this] {
            stopCloseTimer();
            close();
        });
    }
}

void CampBossReturnView::stopCloseTimer() {
    if (mCloseTimer) {
        killTimer(*mCloseTimer);
        mCloseTimer.reset();
    }
}

void CampBossReturnView::onReturnClicked() { dispatchEvent(E::REQUEST_RETURN_BOSS); }

// The request goes first, so that the controller still hears the view it closes.
void CampBossReturnView::onCloseClicked() {
    dispatchEvent(E::ACTIVE_CLOSE_BOSS_RETURN);
    // A listener may already have closed the view while handling the request, and then there is
    // nothing left to close.
    if (isActived()) {
        stopCloseTimer();
        close();
    }
}
