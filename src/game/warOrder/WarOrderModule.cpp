/*
 * Registers the war order manager as a model and routes the war order's function id to the event
 * OPEN_WAR_ORDER as a plain link, with no tab.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/warOrder/model/WarOrderManager.h"

void registerWarOrder(FeatureRegistry& r) {
    r.model<WarOrderManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::WarOrder, Rows::plain(Event::OPEN_WAR_ORDER));
}
