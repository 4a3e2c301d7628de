#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/campLand/CampLandController.h"
#include "game/campLand/CampLandHallLink.h"
#include "core/ui/UIDefine.h"
#include "game/campLand/model/CampLandEditModelManager.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/view/map/CampLandMapView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerCampLand(FeatureRegistry& r) {
    r.model<CampLandManager>();
    r.model<CampLandEditModelManager>();
    r.controller<CampLandController>();
    r.protocol("CampLandProtocol");
    r.view<CampLandMapView>(
        UIRow::of("game/campLand/view/map/CampLandMapView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The territory lines of the hall, published as the interface the hall looks up.
    r.publish<CampHallTerritory>(std::make_unique<CampLandHallLink>(r.ctx()));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::ForceLand, Rows::params(Event::CAMP_OPEN_LAND_VIEW));
}
