#include "core/common/AppContext.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagController.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/ExchangeOptionalGiftView.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "game/bag/view/tab/BagWarehouseTab.h"
#include "game/bag/view/ExchangeTavrinCoinView.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerBag(FeatureRegistry& r) {
    r.model<BagManager>();
    r.model<WareHouseManager>();
    r.model<RoleEquipManager>();
    r.controller<BagController>();
    r.view<BagView>(UIRow::of("game/bag/view/BagView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // Its pages, opened as children of the window.
    r.view<BagMainTab>(UIRow::of("game/bag/view/tab/BagMainTab", UIDefine::TAB, std::nullopt));
    r.view<BagWarehouseTab>(UIRow::of("game/bag/view/tab/BagWarehouseTab", UIDefine::TAB, std::nullopt));
    // The prompt boxes close on a touch beside them.
    r.view<ExchangeTavrinCoinView>(
        UIRow::of("game/bag/view/ExchangeTavrinCoinView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    r.view<ExchangeOptionalGiftView>(
        UIRow::of("game/bag/view/ExchangeOptionalGiftView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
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
