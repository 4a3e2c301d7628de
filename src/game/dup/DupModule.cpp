/*
 * Registers the dungeon hub's models, controllers, protocols and views with the feature registry,
 * then maps function ids to the event that opens the hub. The views range from a full-screen
 * window and its tabs to modal windows and tips, each tied to a display kind and, except for the
 * tabs, a layer. Every link routed here ends in Event::OPEN_TOWER_VIEW; they differ in the tab and
 * sub-tab sent with it. The colosseum is registered through a call to registerColosseum, but its
 * link is set here with the others.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "game/dup/DupPlotCtroller.h"
#include "game/dup/TowerMainController.h"
#include "game/dup/colosseum/ColosseumModule.h"
#include "game/dup/growDup/GrowDupController.h"
#include "game/dup/growDup/model/GrowDupManager.h"
#include "game/dup/growDup/view/GrowDupAlertView.h"
#include "game/dup/growDup/view/GrowDupInfoView.h"
#include "game/dup/growDup/view/GrowDupPassExplainView.h"
#include "game/dup/growDup/view/GrowDupPlotView.h"
#include "game/dup/growDup/view/GrowDupRuneBagView.h"
#include "game/dup/growDup/view/GrowDupRuneView.h"
#include "game/dup/growDup/view/GrowDupSelectRuneView.h"
#include "game/dup/growDup/view/GrowDupSettleView.h"
#include "game/dup/growDup/view/GrowDupTab.h"
#include "game/dup/growDup/view/GrowDupTempBagView.h"
#include "game/dup/model/TowerConst.h"
#include "game/dup/model/TowerMainManager.h"
#include "game/dup/tower/TowersController.h"
#include "game/dup/tower/model/TowerShopRedPointManager.h"
#include "game/dup/tower/model/TowersManager.h"
#include "game/dup/tower/view/TowerAttView.h"
#include "game/dup/tower/view/TowerCompleteView.h"
#include "game/dup/tower/view/TowerLeftView.h"
#include "game/dup/tower/view/TowerOddDescView.h"
#include "game/dup/tower/view/TowerOddStarWarmingView.h"
#include "game/dup/tower/view/TowersView.h"
#include "game/dup/view/TowerMainView.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerDup(FeatureRegistry& r) {
    r.model<TowerMainManager>();
    r.model<TowerShopRedPointManager>();
    r.model<TowersManager>();
    r.controller<DupPlotCtroller>();
    r.controller<TowerMainController>();
    r.controller<TowersController>();
    r.model<GrowDupManager>();
    r.controller<GrowDupController>();
    r.protocol("GrowDupProtocol");
    // UIRow::of gets the path as plain text and never sees the class in the template argument, so
    // a moved or renamed view has to be changed in both places.
    r.view<GrowDupSettleView>(UIRow::of("game/dup/growDup/view/GrowDupSettleView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupAlertView>(UIRow::of("game/dup/growDup/view/GrowDupAlertView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupTempBagView>(UIRow::of("game/dup/growDup/view/GrowDupTempBagView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupSelectRuneView>(UIRow::of("game/dup/growDup/view/GrowDupSelectRuneView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupRuneBagView>(UIRow::of("game/dup/growDup/view/GrowDupRuneBagView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<GrowDupRuneView>(UIRow::of("game/dup/growDup/view/GrowDupRuneView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<GrowDupPassExplainView>(UIRow::of("game/dup/growDup/view/GrowDupPassExplainView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // A tab is given no layer order of its own, unlike the windows around it; the same holds for
    // TowersView below.
    r.view<GrowDupTab>(UIRow::of("game/dup/growDup/view/GrowDupTab", UIDefine::TAB, std::nullopt));
    r.view<GrowDupInfoView>(UIRow::of("game/dup/growDup/view/GrowDupInfoView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN_DOWN));
    r.view<GrowDupPlotView>(UIRow::of("game/dup/growDup/view/GrowDupPlotView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.protocol("TowerProtocol");
    r.view<TowerMainView>(UIRow::of("game/dup/view/TowerMainView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The tower floor's windows and notices, opened by the tower controller.
    r.view<TowerCompleteView>(UIRow::of("game/dup/tower/view/TowerCompleteView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<TowerOddDescView>(UIRow::of("game/dup/tower/view/TowerOddDescView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<TowerOddStarWarmingView>(
        UIRow::of("game/dup/tower/view/TowerOddStarWarmingView", UIDefine::NONE, UIDefine::UI_ORDER_TIP));
    r.view<TowerAttView>(UIRow::of("game/dup/tower/view/TowerAttView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The trace panel stands on the HUD's layer in the tower mode.
    r.view<TowerLeftView>(UIRow::of("game/dup/tower/view/TowerLeftView", UIDefine::NONE, UIDefine::UI_ORDER_MAIN));
    r.view<TowersView>(UIRow::of("game/dup/tower/view/TowersView", UIDefine::TAB, std::nullopt));
    registerColosseum(r);
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    // The reference is used without a check, so OpenLinkUtil has to be reachable through the
    // registry's modules when this function runs.
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // These three links need nothing from the caller: Dup names no tab, while Tower and GrowDup
    // each name a fixed one.
    links.route(F::Dup, Rows::bare(Event::OPEN_TOWER_VIEW));
    links.route(F::Tower, Rows::only(Event::OPEN_TOWER_VIEW, TowerConst::TabType::Towers.type));
    links.route(F::GrowDup, Rows::only(Event::OPEN_TOWER_VIEW, TowerConst::TabType::GrowDup.type));
    // Callers pass the floor as a number, or nothing.
    links.route(F::Colosseum, Rows::request(Event::OPEN_TOWER_VIEW, [](const OpenLinkUtil::Call& c) {
                    TabRequest req = Rows::tabOnly(TowerConst::TabType::Colosseum.type);
                    // The floor becomes the sub-tab: a call with the number 3 asks for the
                    // Colosseum tab with sub-tab 3.
                    req.subTabType = Rows::numberOf(c.params);
                    return req;
                }));
    // Each pair gives a function id and the sub-tab to ask for, such as F::GrowDupSoul with
    // GrowDupTabType::GrowDupSoul, always under the GrowDup tab. A further pair must have the same
    // type as these, since the loop deduces a single initializer list from them.
    for (auto [id, sub] : {std::pair{F::GrowDupSoul, TowerConst::GrowDupTabType::GrowDupSoul},
                           std::pair{F::GrowDupTitan, TowerConst::GrowDupTabType::GrowDupTitan},
                           std::pair{F::GrowDupWhirl, TowerConst::GrowDupTabType::GrowDupWhirl},
                           std::pair{F::GrowDupCastle, TowerConst::GrowDupTabType::GrowDupCastle}}) {
        // The init-capture copies sub into the handler: the loop variable is gone by the time a
        // link is followed, and a structured binding cannot be captured directly before C++20.
        links.route(id, Rows::request(Event::OPEN_TOWER_VIEW, [sub = sub](const OpenLinkUtil::Call&) {
                        TabRequest req = Rows::tabOnly(TowerConst::TabType::GrowDup.type);
                        req.subTabType = sub;
                        return req;
                    }));
    }
}
