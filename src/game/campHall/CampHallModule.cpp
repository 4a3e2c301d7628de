#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/campHall/CampHallController.h"
#include "game/campHall/model/CampBossManager.h"
#include "game/campHall/model/CampHallConst.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/CampfireDanceManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerCampHall(FeatureRegistry& r) {
    r.model<CampfireDanceManager>();
    r.model<CampBossManager>();
    r.model<CampHallManager>();
    r.controller<CampHallController>();
    r.protocol("CampHallProtocol");
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::ForceBoss, Rows::number(Event::CAMP_OPEN_ACTIVITY_VIEW, CampHallConst::ActivityTab::Boss));
}
