/*
 * Registers the welfare model and sends five function ids to one event that opens the welfare
 * window, each with its own tab, or none for the general entry.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/welfare/WelfareConst.h"
#include "game/welfare/model/WelfareManager.h"

void registerWelfare(FeatureRegistry& r) {
    r.model<WelfareManager>();
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    auto welfare = [&links](int64_t id, std::optional<int64_t> type) {
        // The handler keeps `type` by value and takes its OpenLinkUtil as an argument, so it holds
        // nothing of this function's frame. It answers true once the event is sent, whether or not
        // a window opened.
        links.route(id, [type](OpenLinkUtil& self, const OpenLinkUtil::Call&) -> std::optional<bool> {
            self.ctx().globalEvents().dispatchEvent(Event::OPEN_WELFARE_VIEW, false, type);
            return true;
        });
    };
    welfare(F::Welfare, std::nullopt);
    welfare(F::UpLvWelfare, WelfareConst::TabType::UpLvWelfareTab.type);
    welfare(F::BlessingTab, WelfareConst::TabType::Blessing.type);
    welfare(F::CheckIn, WelfareConst::TabType::CheckInTab.type);
    welfare(F::TodayMoney, WelfareConst::TabType::TodayMoneyTab.type);
    welfare(F::TiredRecharge, WelfareConst::TabType::TiredRecharge.type);
}
