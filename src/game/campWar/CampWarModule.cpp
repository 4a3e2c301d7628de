/*
 * Registers the faction war with the application's feature registry: its model, controllers,
 * protocol and views. It then publishes a hook through which the faction core can query the war,
 * and ties the war's function id to the enter request. The hook and the link work on objects
 * fetched from the module container, so no war state is held here.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/camp/CampWarHooks.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarController.h"
#include "game/campWar/CampWarGuideController.h"
#include "game/campWar/model/CampWarManager.h"
#include "game/campWar/view/CampWarResultView.h"
#include "game/campWar/view/CampWarSceneView.h"
#include "game/campWar/view/CampWarStatisticView.h"
#include "game/campWar/view/CampWarTraceView.h"
#include "game/campWar/view/CampWarTransitionView.h"
#include "game/campWar/view/tab/CampWarAwardTab.h"
#include "game/campWar/view/tab/CampWarStatisticTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerCampWar(FeatureRegistry& r) {
    r.model<CampWarManager>();
    r.controller<CampWarController>();
    r.controller<CampWarGuideController>();
    r.protocol("CampWarProtocol");
    // The HUD's faction-war mode opens and closes both.
    r.view<CampWarSceneView>(UIRow::of("game/campWar/view/CampWarSceneView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampWarTraceView>(UIRow::of("game/campWar/view/CampWarTraceView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<CampWarTransitionView>(
        UIRow::of("game/campWar/view/CampWarTransitionView", UIDefine::NONE, UIDefine::UI_ORDER_FRAME));
    r.view<CampWarResultView>(UIRow::of("game/campWar/view/CampWarResultView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampWarStatisticView>(
        UIRow::of("game/campWar/view/CampWarStatisticView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<CampWarStatisticTab>(UIRow::of("game/campWar/view/tab/CampWarStatisticTab", UIDefine::TAB, std::nullopt));
    r.view<CampWarAwardTab>(UIRow::of("game/campWar/view/tab/CampWarAwardTab", UIDefine::TAB, std::nullopt));
    // The faction core asks whether a war runs (no faction change meanwhile).
    auto hooks = std::make_unique<CampWarHooks>();
    // The hook keeps a reference to the context, not to the registry passed in, so the context
    // must outlive the published hook.
    AppContext& ctx = r.ctx();
    // The manager is looked up at each call, so the answer follows the current stage. Ready counts
    // as running too; before the first server report the stage is End and the answer is false.
    hooks->isWarRunning = [&ctx] {
        return ctx.modules().get<CampWarManager>().getState() != CampWarConst::State::End;
    };
    // Ownership moves to the registry here, so the callback has to be set before this line.
    r.publish(std::move(hooks));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::ForcesWar, Rows::plain(Event::CAMP_WAR_REQ_ENTER));
}
