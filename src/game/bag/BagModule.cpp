#include "core/common/AppContext.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagController.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerBag(FeatureRegistry& r) {
    r.model<BagManager>();
    r.model<WareHouseManager>();
    r.model<RoleEquipManager>();
    r.controller<BagController>();
    // The figure feature is the bag window's figure tab.
    r.modules().get<OpenLinkUtil>().route(ModuleOpenConst::FunctionId::RoleInfoFigure,
                                          [](OpenLinkUtil& self, const OpenLinkUtil::Call& c) -> std::optional<bool> {
                                              TabRequest request;
                                              request.tabType = BagConst::RightTabType::Figure.type;
                                              request.tabParam = c.params;
                                              self.ctx().globalEvents().dispatchEvent(Event::OPEN_BAG_VIEW,
                                                                                      std::optional<TabRequest>(
                                                                                          request));
                                              return true;
                                          });
}
