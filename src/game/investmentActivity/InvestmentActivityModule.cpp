#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/investmentActivity/model/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerInvestmentActivity(FeatureRegistry& r) {
    r.model<InvestmentActivityManager>();
    r.model<MoonCardManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    using namespace InvestmentActivityConst;
    links.route(F::InvestmentActivity, Rows::bare(Event::OPEN_INVESMENT_ACTIVITY_VIEW));
    links.route(F::MoonCardTab, Rows::only(Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::MoonCard.type));
    links.route(F::LayBossInvestMent, Rows::only(Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::LayBossInvestMent.type));
    links.route(F::TowerInvestMent, Rows::only(Event::OPEN_INVESMENT_ACTIVITY_VIEW, TabType::TowerInvestMent.type));
}
