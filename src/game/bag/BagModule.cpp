/*
 * Registers the bag with the rest of the game: its models, controller and views, the hooks through
 * which other features reach it, and the links that open it. The hooks are functions that look the
 * managers up when called, not when registered. Tips and the tutorial can thus listen to bag
 * updates without naming BagManager themselves. Opening by link mostly ends in a global event that
 * BagController handles.
 */
#include <memory>

#include "core/common/AppContext.h"
#include "core/global/FeatureRegistry.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagController.h"
#include "game/bag/BagHooks.h"
#include "game/bag/BagTipHooks.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/WareHouseManager.h"
#include "game/bag/view/BagView.h"
#include "game/bag/view/ExchangeOptionalGiftView.h"
#include "game/bag/view/tab/BagMainTab.h"
#include "game/bag/view/tab/BagWarehouseTab.h"
#include "game/bag/view/ExchangeTavrinCoinView.h"
#include "game/common/CommonHooks.h"
#include "game/guide/GuideController.h"
#include "game/guide/GuideHooks.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/event/Event.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/tip/TipHooks.h"
#include "game/tip/view/EquipMaterialAddTipsView.h"

namespace {

// What the tips read of the bag: its pieces by instance id and its updates.
void fillTipHooks(TipHooks* hooks) {
    // Looks the bag up through the current context on each call, so the hook stores no pointer
    // that could outlive the bag.
    hooks->getBagPropsVoById = [](int64_t id) {
        return AppContext::current().modules().get<BagManager>().getPropsVoById(id);
    };
    hooks->addBagUpdateListener = [](EquipMaterialAddTipsView& view) {
        BagManager& bag = AppContext::current().modules().get<BagManager>();
        // The view is registered by address. It has to be taken off through
        // removeBagUpdateListener with the same view, handler and event.
        bag.addEventListener<&EquipMaterialAddTipsView::onBagUpdateHandler>(BagBaseManager::EventName::UPDATE_COMPLETE,
                                                                            &view);
    };
    hooks->removeBagUpdateListener = [](EquipMaterialAddTipsView& view) {
        // Also at shutdown, when the bag may be gone first.
        AppContext* ctx = AppContext::currentOrNull();
        // Each step may yield null: no context, no modules, or no bag among them. In all three
        // cases there is nothing left to unregister from, and the call ends quietly. find is used
        // here because a missing bag is an expected answer.
        ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr;
        if (BagManager* bag = m ? m->find<BagManager>() : nullptr) {
            bag->removeEventListener<&EquipMaterialAddTipsView::onBagUpdateHandler>(
                BagBaseManager::EventName::UPDATE_COMPLETE, &view);
        }
    };
}

// What the tutorial hears of the bag: its updates, while its controller lives.
std::unique_ptr<GuideHooks> guideHooks(ModulesDefine& modules) {
    // The lambdas keep a reference to modules, so the hooks must not be called after that object
    // is gone.
    auto hooks = std::make_unique<GuideHooks>();
    hooks->addBagUpdateListener = [&modules](GuideController& guide) {
        BagManager* bag = modules.find<BagManager>();
        if (bag) {
            bag->addEventListener<&GuideController::onBagUpdateHandler>(BagManager::EventName::UPDATE_COMPLETE, &guide);
        }
        // Tells the tutorial whether it was really registered. On false no listener was added, so
        // the caller can try again later.
        return bag != nullptr;
    };
    hooks->removeBagUpdateListener = [&modules](GuideController& guide) {
        // With the bag already gone there is nothing to undo. Removal names the same handler and
        // event as the registration above, or the listener would stay.
        if (BagManager* bag = modules.find<BagManager>()) {
            bag->removeEventListener<&GuideController::onBagUpdateHandler>(BagManager::EventName::UPDATE_COMPLETE,
                                                                           &guide);
        }
    };
    return hooks;
}

} // namespace

// CommonHooks and OpenLinkUtil are fetched while this runs, so they must be obtainable from the
// modules by then. BagManager is only needed once one of the hooks is called.
void registerBag(FeatureRegistry& r) {
    r.model<BagManager>();
    r.model<WareHouseManager>();
    r.model<RoleEquipManager>();
    r.controller<BagController>();
    // The path's last part is the name that BagController passes to open, as in "BagView".
    // Renaming one side alone would break the opening.
    r.view<BagView>(UIRow::of("game/bag/view/BagView", UIDefine::FULLSCREEN, UIDefine::UI_ORDER_MAIN));
    // Its pages, opened as children of the window.
    r.view<BagMainTab>(UIRow::of("game/bag/view/tab/BagMainTab", UIDefine::TAB, std::nullopt));
    // As a tab it gets no UI order of its own, hence nullopt where the windows give UI_ORDER_MAIN.
    r.view<BagWarehouseTab>(UIRow::of("game/bag/view/tab/BagWarehouseTab", UIDefine::TAB, std::nullopt));
    // The prompt boxes close on a touch beside them.
    r.view<ExchangeTavrinCoinView>(
        UIRow::of("game/bag/view/ExchangeTavrinCoinView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    r.view<ExchangeOptionalGiftView>(
        UIRow::of("game/bag/view/ExchangeOptionalGiftView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_MAIN));
    // Filled by the forge's registration.
    r.publish(std::make_unique<BagHooks>());
    fillTipHooks(&TipHooks::of(r.modules()));
    // Fills the item part of the same TipHooks object, such as held items and equipment details;
    // fillTipHooks covers the lookup by id and the bag update listeners.
    fillItemTipHooks(TipHooks::of(r.modules()));
    r.publish(guideHooks(r.modules()));
    // The currency fly effect ends at the exchange position without the HUD's gold icon.
    r.modules().get<CommonHooks>().bagExchangePos = [&modules = r.modules()] {
        // The position is read at the moment of the call, so the effect gets the current one and
        // not the one known at registration.
        return modules.get<BagManager>().getExchangeTavrinCoinPos();
    };
    // The figure feature is the bag window's figure tab.
    r.modules().get<OpenLinkUtil>().route(ModuleOpenConst::FunctionId::RoleInfoFigure,
                                          [](OpenLinkUtil& self, const OpenLinkUtil::Call& c) -> std::optional<bool> {
                                              TabRequest request;
                                              // The type must be set for the params to arrive:
                                              // onOpenBagHandler passes tabParam on only with a
                                              // tab type. Here the window opens on tab 3 with the
                                              // params of the link.
                                              request.tabType = BagConst::RightTabType::Figure.type;
                                              request.tabParam = c.params;
                                              self.ctx().globalEvents().dispatchEvent(Event::OPEN_BAG_VIEW,
                                                                                      std::optional<TabRequest>(
                                                                                          request));
                                              // Reports the link as handled once the event is
                                              // sent; whether the window really opened is not
                                              // checked.
                                              return true;
                                          });
    // The links of its function ids.
    namespace F = ModuleOpenConst::FunctionId;
    using Rows = OpenLinkUtil;
    OpenLinkUtil& links = r.modules().get<OpenLinkUtil>();
    links.route(F::ExchangeTavrinCoin, Rows::plain(Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW));
    // Shares OPEN_BAG_VIEW with the figure link above and differs in the tab, here the main one
    // (1).
    links.route(F::Bag, Rows::tab(Event::OPEN_BAG_VIEW, BagConst::RightTabType::Main.type));
}
