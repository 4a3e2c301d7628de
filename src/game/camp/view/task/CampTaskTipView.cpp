/*
 * Offers two ways on from a tip window. Each button sends a pair of global events, one about the
 * tip itself and one for the chosen action, and then closes the window.
 */
#include "game/camp/view/task/CampTaskTipView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/RichLabel.h"
#include "game/camp/CampEvents.h"
#include "game/camp/model/CampConst.h"

void CampTaskTipView::configUI() {
    BaseViewT104::configUI();
    setTitle("tips");
}

void CampTaskTipView::bindAllEvents() {
    BaseViewT104::bindAllEvents();
    bindEvent<&CampTaskTipView::onTaskClicked>(getWidget("btnTask"), engine::WidgetEvents::Clicked);
    bindEvent<&CampTaskTipView::onActivityClicked>(getWidget("btnActivity"), engine::WidgetEvents::Clicked);
}

// The type picks a description, which is inserted into the text kDescText. Opening the window
// doesn't fill this label, so the opener has to call this.
void CampTaskTipView::setActivityDesc(int type) {
    getWidget<engine::RichLabel>("richDesc")->setText(
        LanguageUtil::getLanguage(kDescText, CampConst::ActivityDesc(type)));
}

void CampTaskTipView::onTaskClicked() {
    GlobalEventSet& bus = AppContext::current().globalEvents();
    bus.dispatchEvent(Event::CAMP_TASK_TIP_HIDDEN);
    bus.dispatchEvent(Event::CAMP_CONTINUE_TASK);
    close();
}

void CampTaskTipView::onActivityClicked() {
    GlobalEventSet& bus = AppContext::current().globalEvents();
    bus.dispatchEvent(Event::CAMP_TASK_TIP_SHOW);
    bus.dispatchEvent(Event::CAMP_MOVETO_ACTIVITY);
    close();
}
