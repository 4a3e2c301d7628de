/*
 * Runs a tabbed full-screen window whose currency bar can lag behind the real balance on purpose.
 * The exchange start event raises a flag, tavrin-coin changes are dropped while it is up, and the
 * end event lowers it and redraws the amount. The mark on the main tab follows the bag manager,
 * read at opening and again on its change event.
 */
#include "game/bag/view/BagView.h"

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/Button.h"
#include "game/bag/BagConst.h"
#include "game/bag/BagEvents.h"
#include "game/bag/model/BagManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/role/RoleEvents.h"
#include "game/scene/URLManager.h"

void BagView::configUI() {
    BaseFullScreenViewT::configUI();
    mBtnQs->setVisible(false);
}

void BagView::active(const ViewArgs& args) {
    BaseFullScreenViewT::active(args);
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_bag")), 1, 1);
    // Reads the mark's state now instead of waiting for the next change event.
    checkThingTip();
}

bool BagView::deactive() {
    bool was = BaseFullScreenViewT::deactive();
    mIsStartExchange = false;
    return was;
}

void BagView::addAllGlobalEventHandler() {
    BaseFullScreenViewT::addAllGlobalEventHandler();
    addGlobalEventHandler<&BagView::onExchangeEffStartHandler>(Event::EXCHANGE_TAVRIN_COIN_EFFECT_START);
    addGlobalEventHandler<&BagView::onExchangeEffEndHandler>(Event::EXCHANGE_TAVRIN_COIN_EFFECT_END);
    app().modules().get<BagManager>().addEventListener<&BagView::onThingTipChangeHandler>(
        BagBaseManager::EventName::THING_TIP_CHANGE, this);
}

void BagView::removeAllGlobalEventHandler() {
    BaseFullScreenViewT::removeAllGlobalEventHandler();
    // At shutdown the context, the modules or the manager may be gone already; then there is
    // nothing to unsubscribe from.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (BagManager* bag = modules ? modules->find<BagManager>() : nullptr) {
        bag->removeEventListener<&BagView::onThingTipChangeHandler>(BagBaseManager::EventName::THING_TIP_CHANGE, this);
    }
}

void BagView::onThingTipChangeHandler() { checkThingTip(); }

void BagView::checkThingTip() {
    const int64_t main = BagConst::RightTabType::Main.type;
    if (app().modules().get<BagManager>().getIsNeedShowThingTip()) {
        showTabThingTip(main);
    } else {
        hideTabThingTip(main);
    }
}

void BagView::onExchangeEffStartHandler() { mIsStartExchange = true; }

void BagView::onExchangeEffEndHandler() {
    mIsStartExchange = false;
    // Goes straight to the base with a record naming only the currency. Changes that came during
    // the flight were dropped, so without this call the bar would keep the old amount.
    BaseFullScreenViewT::onFsCoinChangeHandler({ShopConst::CurrencyType::TavrinCoin});
}

void BagView::onFsCoinChangeHandler(const CurrencyChangeRecord& record) {
    // Only tavrin coin is held back; gold changes pass through even during a flight.
    if (mIsStartExchange && record.type == ShopConst::CurrencyType::TavrinCoin) {
        return;
    }
    BaseFullScreenViewT::onFsCoinChangeHandler(record);
}

const std::vector<TabEntry>& BagView::getTabBtnList() { return BagConst::getRightTabShowList(); }

const std::vector<ShopConst::CurrencyType>& BagView::getCurrencyTypeList() {
    // Returned by reference, so the list has to outlive the call.
    static const std::vector<ShopConst::CurrencyType> kList{ShopConst::CurrencyType::Gold,
                                                            ShopConst::CurrencyType::TavrinCoin};
    return kList;
}

bool BagView::checkTabBtnIsShow(int64_t type) {
    const std::optional<int64_t> functionId = BagConst::getModuleOpenIdByType(type);
    // A tab without a function id is not gated and shows in any case.
    return !functionId || app().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(*functionId);
}

void BagView::setTab(int64_t tab, const DynValue& tabParam) {
    // A nil parameter becomes default ViewArgs instead of a wrapped nil value.
    BaseFullScreenViewT::setTab(tab, tabParam.isNil() ? ViewArgs{} : ViewArgs::of(tabParam));
}

void BagView::close() {
    BaseFullScreenViewT::close();
    // Sent only once the base close has returned.
    app().globalEvents().dispatchEvent(Event::OPEN_WAIT_MODULE_OPEN_LIST);
}
