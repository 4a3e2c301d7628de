/*
 * Opens the exchange window through its link, then finds it by name, listens for its close and
 * raises the bag's currency bar. The window pointer counts only while the lifetime token taken
 * with it is live, so view() turns null once the window is destroyed. A close leads to release,
 * which drops both.
 */
#include "game/bag/view/tab/BagExchangeFollow.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "engine/ui/ListView.h"
#include "game/bag/view/BagView.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

View* BagExchangeFollow::view() const { return mView && !mToken.expired() ? mView : nullptr; }

void BagExchangeFollow::open() {
    AppContext& app = AppContext::current();
    if (app.modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::ExchangeTavrinCoin) !=
        std::optional<bool>(true)) {
        return;
    }
    // A second open while the window is followed adds no second listener.
    if (!view()) {
        if (View* exchange = app.game().ui().getOpenedUI("ExchangeTavrinCoinView")) {
            mView = exchange;
            mToken = exchange->lifetimeToken();
            exchange->addEventListener<&BagExchangeFollow::onCloseHandler>(Event::UI_CLOSE, this);
        }
    }
    if (auto* bag = dynamic_cast<BagView*>(mPage.getParent())) {
        bag->getListCurrency()->setAlwaysOnTop(true);
    }
}

void BagExchangeFollow::onCloseHandler(const ViewTargetRecord&) { release(); }

void BagExchangeFollow::release() {
    if (mPage.getUI() && mPage.getUI()->getParent()) {
        if (auto* bag = dynamic_cast<BagView*>(mPage.getParent())) {
            bag->getListCurrency()->setAlwaysOnTop(false);
        }
    }
    // view() is null for a destroyed window, whose stale pointer must not be called.
    if (View* exchange = view()) {
        exchange->removeEventListener<&BagExchangeFollow::onCloseHandler>(Event::UI_CLOSE, this);
    }
    mView = nullptr;
    mToken = {};
}
