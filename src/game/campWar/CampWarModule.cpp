#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerCampWar(FeatureRegistry& r) {
    r.model<CampWarManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::ForcesWar, Rows::plain(Event::CAMP_WAR_REQ_ENTER));
}
