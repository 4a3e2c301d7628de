/*
 * Joins the forge to the rest of the program. One function gives the registry the models, the
 * controller, the protocol and a UI row for each window and tab page, then publishes the hooks
 * record. After that it reaches outside the forge: the bag gets a way to look up equipment, and
 * function ids are routed to the events that open the two full-screen windows. It opens no window
 * itself and only records what is used later.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/bag/BagHooks.h"
#include "game/equip/EquipController.h"
#include "game/equip/EquipEvents.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/EquipGemManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equip/view/EquipBuildView.h"
#include "game/equip/view/EquipEvolutionBreakSuccessView.h"
#include "game/equip/view/EquipEvolutionBreakView.h"
#include "game/equip/view/EquipStrengthenSuitSuccessView.h"
#include "game/equip/view/EquipStrengthenSuitView.h"
#include "game/equip/view/EquipView.h"
#include "game/equip/view/tab/EquipBuildBlessingTab.h"
#include "game/equip/view/tab/EquipBuildRebirthTab.h"
#include "game/equip/view/tab/EquipEvolutionBreakTab.h"
#include "game/equip/view/tab/EquipEvolutionTab.h"
#include "game/equip/view/tab/EquipGemInlayTab.h"
#include "game/equip/view/tab/EquipStrengthenSuitTab.h"
#include "game/equip/view/tab/EquipStrengthenTab.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

void registerEquip(FeatureRegistry& r) {
    // The bag hook further down looks EquipManager up by type, so without this entry the bag would
    // get no catalogue from it.
    r.model<EquipManager>();
    r.model<EquipStrengthenManager>();
    r.model<EquipEvolutionManager>();
    r.model<EquipGemManager>();
    r.model<EquipBuildManager>();
    r.model<EquipRebirthManager>();
    r.controller<EquipController>();
    r.protocol("EquipProtocol");
    // The two full-screen windows; each clears its function's new mark when it opens.
    UIRow forge = UIRow::of("game/equip/view/EquipView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN);
    // The id has to be set before the row is moved into the registration on the next line.
    forge.funID = int(ModuleOpenConst::FunctionId::Equip);
    r.view<EquipView>(std::move(forge));
    UIRow build = UIRow::of("game/equip/view/EquipBuildView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN);
    build.funID = int(ModuleOpenConst::FunctionId::EquipBuild);
    r.view<EquipBuildView>(std::move(build));
    // Tab pages pass no order value, unlike the windows, which name the UI order they are placed
    // in.
    r.view<EquipStrengthenTab>(UIRow::of("game/equip/view/tab/EquipStrengthenTab", UIDefine::TAB, std::nullopt));
    r.view<EquipEvolutionTab>(UIRow::of("game/equip/view/tab/EquipEvolutionTab", UIDefine::TAB, std::nullopt));
    r.view<EquipBuildBlessingTab>(UIRow::of("game/equip/view/tab/EquipBuildBlessingTab", UIDefine::TAB, std::nullopt));
    r.view<EquipBuildRebirthTab>(UIRow::of("game/equip/view/tab/EquipBuildRebirthTab", UIDefine::TAB, std::nullopt));
    // The stone window's gem page.
    r.view<EquipGemInlayTab>(UIRow::of("game/equip/view/tab/EquipGemInlayTab", UIDefine::TAB, std::nullopt));
    // The two medium windows over the forge, each with its group pages.
    r.view<EquipStrengthenSuitView>(
        UIRow::of("game/equip/view/EquipStrengthenSuitView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<EquipEvolutionBreakView>(
        UIRow::of("game/equip/view/EquipEvolutionBreakView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    r.view<EquipStrengthenSuitTab>(
        UIRow::of("game/equip/view/tab/EquipStrengthenSuitTab", UIDefine::TAB, std::nullopt));
    r.view<EquipEvolutionBreakTab>(
        UIRow::of("game/equip/view/tab/EquipEvolutionBreakTab", UIDefine::TAB, std::nullopt));
    // The success pop-ups have no close control: a tap beside them closes them.
    r.view<EquipStrengthenSuitSuccessView>(
        UIRow::of("game/equip/view/EquipStrengthenSuitSuccessView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    r.view<EquipEvolutionBreakSuccessView>(
        UIRow::of("game/equip/view/EquipEvolutionBreakSuccessView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
    // The tab families above the forge install their red-point checks here.
    r.publish(std::make_unique<EquipHooks>());
    // The bag reads the equipment catalogue.
    ModulesDefine& modules = r.modules();
    // The hook is filled only if BagHooks can be found at this moment, and this function does not
    // try again, so BagHooks has to be in place before the forge is registered.
    if (BagHooks* bag = modules.find<BagHooks>()) {
        // EquipManager is looked up on every call instead of being captured, so the hook keeps no
        // pointer to the model. The module table is captured by reference and has to outlive the
        // hook.
        bag->equipCatalogue = [&modules]() -> const EquipCatalogue* { return modules.find<EquipManager>(); };
    }
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    // This route and the next name just an event; the others add a tab type, so several function
    // ids can share one window. EquipStrengthen and EquipEvolution, for example, both use
    // OPEN_EQUIP_VIEW and differ only in the tab.
    links.route(F::Equip, Rows::bare(Event::OPEN_EQUIP_VIEW));
    links.route(F::EquipBuild, Rows::bare(Event::OPEN_EQUIP_BUILD_VIEW));
    links.route(F::EquipStrengthen, Rows::tab(Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Strengthen.type));
    links.route(F::EquipEvolution, Rows::tab(Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Evolution.type));
    links.route(F::EquipEnchant, Rows::tab(Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Enchant.type));
    links.route(F::EquipExercise, Rows::tab(Event::OPEN_EQUIP_VIEW, EquipConst::TabType::Exercise.type));
    // The id does not name its tab: SynthesisEquip leads to the UpStar tab of the build window.
    links.route(F::SynthesisEquip, Rows::tab(Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::UpStar.type));
    links.route(F::SynthesisEquipUpQuality,
                Rows::tab(Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::UpQuality.type));
    // The same id gates the blessing red point in EquipBuildManager::checkBlessingThingTip.
    links.route(F::EquipBuildBlessing,
                Rows::tab(Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::Blessing.type));
    links.route(F::EquipBuildRebirth, Rows::tab(Event::OPEN_EQUIP_BUILD_VIEW, EquipConst::BuildTabType::Rebirth.type));
}
