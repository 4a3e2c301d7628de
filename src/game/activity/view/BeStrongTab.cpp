#include "game/activity/view/BeStrongTab.h"

#include "game/event/Event.h"

void BeStrongTab::setParam(const ViewArgs& args) {
    if (const auto* request = args.find<TabRequest>(0); request && request->tabId.value_or(0) > 0) {
        mGroupId = *request->tabId;
    }
}
