/*
 * Registers the VIP manager as a model and routes seven function ids to the one event
 * OPEN_VIP_VIEW, each with the number of the tab it asks for.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/vip/VipConst.h"
#include "game/vip/model/VipManager.h"

void registerVip(FeatureRegistry& r) {
    r.model<VipManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // Function ids and tabs do not pair up by name: Recharge shares the DailyLuxuryGift tab with
    // the id of that name, and it is BuyDiamond that leads to the Recharge tab.
    links.route(F::Recharge, Rows::tab(Event::OPEN_VIP_VIEW, VipConst::TabType::DailyLuxuryGift.type));
    links.route(F::DailyLuxuryGift, Rows::tab(Event::OPEN_VIP_VIEW, VipConst::TabType::DailyLuxuryGift.type));
    links.route(F::BuyDiamond, Rows::tab(Event::OPEN_VIP_VIEW, VipConst::TabType::Recharge.type));
    links.route(F::Vip, Rows::tab(Event::OPEN_VIP_VIEW, VipConst::TabType::Vip.type));
    // These three pass their tab through only() where the four above use tab().
    links.route(F::WeekPreferential, Rows::only(Event::OPEN_VIP_VIEW, VipConst::TabType::WeekPreferential.type));
    links.route(F::MoonPreferential, Rows::only(Event::OPEN_VIP_VIEW, VipConst::TabType::MoonPreferential.type));
    links.route(F::FlashSale, Rows::only(Event::OPEN_VIP_VIEW, VipConst::TabType::FlashSale.type));
}
