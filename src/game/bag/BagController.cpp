/*
 * Turns global events into bag windows and runs the bag's first checks when the main UI is ready.
 * Opening goes through the UI by view name, after which the window receives its data through a
 * cast to its interface. The MAIN_UI_FINISH handler removes itself when it runs, and a restart
 * arms it again.
 */
#include "game/bag/BagController.h"

#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/view/BagWindows.h"
#include "game/common/HudEvents.h"

void BagController::listNotification() {
    addGlobalEventHandler<&BagController::onOpenBagHandler>(Event::OPEN_BAG_VIEW);
    addGlobalEventHandler<&BagController::onOpenExchangeTavrinCoinViewHandler>(Event::OPEN_EXCHANGE_TAVRIN_COIN_VIEW);
    addGlobalEventHandler<&BagController::onOpenExchangeOptionalGiftViewHandler>(
        Event::OPEN_EXCHANGE_OPTIONAL_GIFT_VIEW);
    addGlobalEventHandler<&BagController::onMainUIFinishHandler>(Event::MAIN_UI_FINISH);
}

void BagController::onGameRestartedHandler() {
    // Old bag data is cleared before the handler is armed, so the checks after a restart do not
    // start from the previous session.
    ctx().modules().get<BagManager>().resetData();
    // Still waiting from before: one registration, not two.
    removeGlobalEventHandler<&BagController::onMainUIFinishHandler>(Event::MAIN_UI_FINISH);
    addGlobalEventHandler<&BagController::onMainUIFinishHandler>(Event::MAIN_UI_FINISH);
}

void BagController::onOpenBagHandler(const std::optional<TabRequest>& request) {
    // A request without a tab type counts as no request: it opens the main tab (1) and its
    // tabParam is dropped, as that was not meant for this tab.
    const bool tabGiven = request && request->tabType;
    const int64_t tab = tabGiven ? *request->tabType : BagConst::RightTabType::Main.type;
    const DynValue param = tabGiven ? request->tabParam : DynValue{};
    View* view = ctx().game().ui().open("BagView");
    // The cast gives null both when open returned no view and when the view is of another kind;
    // the data is then skipped.
    if (auto* window = dynamic_cast<BagTabWindow*>(view)) {
        window->setTab(tab, param);
    }
}

void BagController::onOpenExchangeTavrinCoinViewHandler() { ctx().game().ui().open("ExchangeTavrinCoinView"); }

void BagController::onOpenExchangeOptionalGiftViewHandler(const std::shared_ptr<const PropsVo>& item, int tipsSource) {
    View* view = ctx().game().ui().open("ExchangeOptionalGiftView");
    if (auto* window = dynamic_cast<ExchangeOptionalGiftWindow*>(view)) {
        window->setData(item, tipsSource);
    }
}

void BagController::onMainUIFinishHandler(const std::optional<bool>&, bool) {
    // Taken off before the checks run, so a later MAIN_UI_FINISH does not repeat them unless a
    // restart has armed the handler again.
    removeGlobalEventHandler<&BagController::onMainUIFinishHandler>(Event::MAIN_UI_FINISH);
    BagManager& bag = ctx().modules().get<BagManager>();
    bag.checkFullAlert();
    bag.checkIsNeedShowTip();
}
