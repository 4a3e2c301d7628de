#include "game/base/ShopCurrency.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/role/RoleEvents.h"
#include "game/role/model/RoleManager.h"

namespace ShopConst {

namespace {

// Where each currency is obtained: provisional until the shop feature fixes the sources.
int64_t sourceFunctionId(CurrencyType type) {
    namespace FunctionId = ModuleOpenConst::FunctionId;
    switch (type) {
    case CurrencyType::Gold: return FunctionId::Recharge;
    case CurrencyType::TavrinCoin: return FunctionId::ExchangeTavrinCoin;
    case CurrencyType::Reputation: return FunctionId::Shop;
    case CurrencyType::CampPhysical: return FunctionId::Forces;
    case CurrencyType::CampTaskFightPoint: break;
    }
    return FunctionId::ForcesTask;
}

} // namespace

// Image-set frames named by the currency's number: provisional until the shop's art names them.
std::string getCurrencyIcon(CurrencyType type) {
    return "common2.Icon_Currency_" + numberToText(static_cast<int64_t>(type)) + ".png";
}

std::string getCurrencyCount(CurrencyType type) {
    const RoleManager* role = AppContext::current().modules().find<RoleManager>();
    return numberToText(role ? role->getRoleVo().getAmount(type) : int64_t(0));
}

const EventName<CurrencyChangeRecord>* getCurrencyChangeEvent(CurrencyType type) {
    return &RoleVo::changeEventOf(type);
}

void jumpByType(CurrencyType type) { AppContext::current().modules().get<OpenLinkUtil>().open(sourceFunctionId(type)); }

} // namespace ShopConst
