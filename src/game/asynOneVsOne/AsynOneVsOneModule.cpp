/*
 * Registers the arena with the client: its model, its controller, its protocol name and the
 * windows and tabs it can open. It then ties the arena into two shared services, the daily must-do
 * red points and the open links. The must-do rule reads the model's Count flag whenever it is
 * evaluated, and the link leads to the event that opens the enter view.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "game/asynOneVsOne/AsynOneVsOneController.h"
#include "game/asynOneVsOne/AsynOneVsOneEvents.h"
#include "game/asynOneVsOne/model/AsynOneVsOneManager.h"
#include "game/activity/DailyDoHooks.h"
#include "game/activity/model/ActivityConst.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBattleView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneBuyNumView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneEnterView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneRankAwardView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneReportView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneResultFailView.h"
#include "game/asynOneVsOne/view/AsynOneVsOneResultView.h"
#include "game/asynOneVsOne/view/rankTab/CampRankView.h"
#include "game/asynOneVsOne/view/rankTab/LocalRankView.h"
#include "game/asynOneVsOne/view/rankTab/RankAwardTab.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerAsynOneVsOne(FeatureRegistry& r) {
    r.model<AsynOneVsOneManager>();
    r.controller<AsynOneVsOneController>();
    r.protocol("AsynOneVsOneProtocol");
    r.view<AsynOneVsOneEnterView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneEnterView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    r.view<AsynOneVsOneBuyNumView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneBuyNumView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<AsynOneVsOneBattleView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneBattleView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<AsynOneVsOneResultView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneResultView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<AsynOneVsOneResultFailView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneResultFailView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<AsynOneVsOneReportView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneReportView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<AsynOneVsOneRankAwardView>(
        UIRow::of("game/asynOneVsOne/view/AsynOneVsOneRankAwardView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The three ranking tabs are registered with the TAB layer and carry no order value, unlike
    // the windows above.
    r.view<RankAwardTab>(UIRow::of("game/asynOneVsOne/view/rankTab/RankAwardTab", UIDefine::TAB, std::nullopt));
    r.view<LocalRankView>(UIRow::of("game/asynOneVsOne/view/rankTab/LocalRankView", UIDefine::TAB, std::nullopt));
    r.view<CampRankView>(UIRow::of("game/asynOneVsOne/view/rankTab/CampRankView", UIDefine::TAB, std::nullopt));
    // The must-do entry of the arena lights while free attempts are left.
    ModulesDefine& modules = r.modules();
    // The hooks object is shared, so it is looked up first and published only when absent.
    // Publishing a new one regardless would leave rules already registered on the first one
    // behind.
    DailyDoHooks* daily = modules.find<DailyDoHooks>();
    if (!daily) {
        daily = &r.publish(std::make_unique<DailyDoHooks>());
    }
    // The rule outlives this call: capturing `modules` by reference binds to the registry's own
    // object, not to a local. The model is looked up on each evaluation, and a missing model gives
    // an unlit entry.
    daily->redPointRules[ActivityConst::DailyActivityId::AsynOneVsOne] = [&modules] {
        const auto* arena = modules.find<AsynOneVsOneManager>();
        return arena && arena->getFlagValue(AsynOneVsOneManager::FlagKey::Count);
    };
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // A plain route carries no arguments, matching the event, which takes none.
    links.route(F::AsynOneVsOne, Rows::plain(Event::OPEN_ASYN_ONEVSONE_ENTER_VIEW));
}
