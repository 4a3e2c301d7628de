#include "game/activity/view/BeStrongTab.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/activity/model/BeStrongManager.h"
#include "game/event/Event.h"

void BeStrongTab::active(const ViewArgs& args) {
    View::active(args);
    AppContext::current().modules().get<BeStrongManager>().setBeStrongRedPont(false);
}

void BeStrongTab::setParam(const ViewArgs& args) {
    if (const auto* request = args.find<TabRequest>(0); request && request->tabId.value_or(0) > 0) {
        mGroupId = *request->tabId;
    }
}
