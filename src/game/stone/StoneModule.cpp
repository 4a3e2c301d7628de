/*
 * Registers the stone feature's model, controller and window, then routes its function ids to the
 * open event. Following a link sends that event, which the controller answers by opening the
 * window registered here.
 */
#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/stone/StoneConst.h"
#include "game/stone/StoneController.h"
#include "game/stone/model/StoneManager.h"
#include "game/stone/view/StoneView.h"

void registerStone(FeatureRegistry& r) {
    r.model<StoneManager>();
    r.controller<StoneController>();
    r.view<StoneView>(UIRow::of("game/stone/view/StoneView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // No tab is named here, so the controller falls back to the gem tab.
    links.route(F::Stone, Rows::bare(Event::OPEN_STONE_VIEW));
    for (auto [id, type] : {std::pair{F::EquipGemInlay, StoneConst::TabType::Gem.type},
                            std::pair{F::ArmorStone, StoneConst::TabType::Armor.type},
                            std::pair{F::ShieldStone, StoneConst::TabType::Shield.type}}) {
        // `type` is copied into the lambda because the loop variable is gone by the time a link is
        // followed. The armor link, for example, carries 2, which the controller passes to the
        // window as its tab.
        links.route(id, Rows::request(Event::OPEN_STONE_VIEW, [type = type](const OpenLinkUtil::Call& c) {
                        TabRequest req;
                        req.tab_type = type;
                        req.tabParam = c.params;
                        return req;
                    }));
    }
}
