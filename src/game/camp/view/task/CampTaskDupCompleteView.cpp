/*
 * Opening the view starts a countdown that ticks once a second and rewrites the button text. The
 * click on the button and the end of the count both go through exit, which requests leaving and
 * closes the view. The timer callback holds this view, so deactive stops it on every way out.
 */
#include "game/camp/view/task/CampTaskDupCompleteView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/duplicate/DupEvents.h"
#include "game/scene/URLManager.h"

void CampTaskDupCompleteView::configUI() {
    getWidget<engine::Label>("labDesc")->setText(LanguageUtil::getLanguage(kDescText));
    mLabBtn = getWidget<engine::Label>("labBtn");
    mIconFunc = getWidget<engine::Picture>("iconFunc");
}

void CampTaskDupCompleteView::active(const ViewArgs& args) {
    View::active(args);
    mIconFunc->loadTexture(URLManager::getMainMenuIconURL(kMenuIcon));
    showDownTime();
}

bool CampTaskDupCompleteView::deactive() {
    stopDownTime();
    return View::deactive();
}

void CampTaskDupCompleteView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&CampTaskDupCompleteView::exit>(getWidget("btnExit"), engine::WidgetEvents::Clicked);
}

// The direct tick shows 10 at once instead of after a second. The label then reaches 1 after nine
// seconds, and the tick at ten finds 0 and exits.
void CampTaskDupCompleteView::showDownTime() {
    stopDownTime();
    mCount = kCountFrom;
    mTimer = setTimer(1.0, [this] { tick(); });
    tick();
}

void CampTaskDupCompleteView::tick() {
    if (mCount <= 0) {
        exit();
        return;
    }
    mLabBtn->setText(LanguageUtil::getLanguage(kCountText, mCount));
    --mCount;
}

void CampTaskDupCompleteView::stopDownTime() {
    if (mTimer) {
        killTimer(*mTimer);
        mTimer.reset();
    }
}

// The timer goes first, so no later tick can send a second exit request.
void CampTaskDupCompleteView::exit() {
    stopDownTime();
    AppContext::current().globalEvents().dispatchEvent(Event::REQUEST_COMMON_EXIT);
    close();
}
