#include "game/mainui/view/sub/PickHeavyView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "engine/ui/WidgetEvent.h"
#include "game/mainui/MainuiEvents.h"

void PickHeavyView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&PickHeavyView::onClickPickHeavyBtnHandler>(getWidget("btn"), engine::WidgetEvents::Clicked);
}

void PickHeavyView::onClickPickHeavyBtnHandler() {
    AppContext::current().globalEvents().dispatchEvent(Event::REQUEST_PICK_DOWN_HEAVY);
}
