/*
 * Keeps a local copy of the bidding list from AuctionManager, orders it and feeds it to a grid
 * whose visible cells are filled from it by index. Activation, or a change of that list, runs the
 * full path of fetch, sort and redraw; an order button repeats just the sort and redraw on the
 * copy already held. The timer and the coin event touch rows in place, without reloading the grid.
 * Timer, rows and grid connections are given up on deactivation, while the manager and role
 * listeners have their own add and remove pair.
 */
#include "game/auction/view/tab/AuctionBiddingTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/model/vo/AuctionVo.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"

namespace {

namespace C = AuctionConst;

// The countdown and the check made on a click both read this clock, so they judge a listing by the
// same time.
int64_t auctionBiddingTabNow() { return app().gameManager().getClientTime(); }
void auctionBiddingTabToast(int64_t id) { app().modules().get<Message>().show(LanguageUtil::getLanguage(id)); }

// These settings serve twice: the rows are drawn by them, and showBuyView passes them to
// buyRefusal.
AuctionListRow::RowSettings biddingRows() {
    AuctionListRow::RowSettings s;
    s.passwordMark = false;
    s.ownMark = false;
    s.compareMark = false;
    s.showPreStart = false;
    s.endedText = 60020;
    s.notOpenText = 60021;
    s.ownText = 60022;
    s.outbidText = 60019;
    s.underwayText = std::nullopt;
    return s;
}

} // namespace

// Set in the body: GCC 12 at -O3 fails on the member initialised from the function's result.
AuctionBiddingTab::AuctionBiddingTab(const ViewInit& init) : View(init) { mRowSettings = biddingRows(); }

// Members are destroyed in reverse order of declaration, so the grid pointer would go before
// mRows; clearing here empties the rows while the tab still holds the grid.
AuctionBiddingTab::~AuctionBiddingTab() { mRows.clear(); }

void AuctionBiddingTab::configUI() {
    mGrid = getWidget<engine::GridView>("gvList");
    mNoArea = getWidget("noArea");
}

void AuctionBiddingTab::active(const ViewArgs& args) {
    View::active(args);
    // Zero means no timer is running, so a second activation without a deactivation between does
    // not start another one.
    if (mTimer == 0) {
        mTimer = setTimer(1.0, [this] { onTick(); });
    }
    // The order has to be set before rebuild, because sortList reads it from mOrder; each
    // activation therefore starts again from descending time.
    mOrder.set(C::OrderType::Time.type, C::OrderType::Time.down);
    mOrder.draw(*this);
    rebuild();
}

// The base class runs first and its result is kept, so the cleanup below happens whatever it
// returned.
bool AuctionBiddingTab::deactive() {
    const bool was = View::deactive();
    mOrder.clear();
    if (mTimer != 0) {
        killTimer(mTimer);
        // Back to zero, or the next activation would take the killed timer for a running one and
        // the countdown would stand still.
        mTimer = 0;
    }
    mRows.clear();
    mEnter = engine::ScopedConnection();
    mLeave = engine::ScopedConnection();
    return was;
}

void AuctionBiddingTab::clearCache() { mRows.clear(); }

void AuctionBiddingTab::bindAllEvents() {
    View::bindAllEvents();
    // The list is not fetched again here: sorting rearranges mDataList, and the redraw is needed
    // because the rows were filled by their old positions.
    mOrder.bind(*this, [this] {
        sortList();
        refreshList();
    });
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter,
                            [this](const engine::WidgetEvent& e) { onItemEnter(e.index, e.item); });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e.item); });
}

void AuctionBiddingTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<AuctionManager>().addEventListener<&AuctionBiddingTab::onMyListChangeHandler>(AuctionManager::LocalEvent::MY_LIST_CHANGE, this);
    app().modules().get<RoleManager>().getRoleVo().addEventListener<&AuctionBiddingTab::onTavrinCoinChangeHandler>(
        RoleVo::changeEventOf(ShopConst::CurrencyType::TavrinCoin), this);
}

// Each service is looked up by a call that may yield null, unlike in the adding method, so this
// can also run when the context or a module no longer exists. Event and handler must match those
// used when adding.
void AuctionBiddingTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (AuctionManager* m = modules ? modules->find<AuctionManager>() : nullptr) {
        m->removeEventListener<&AuctionBiddingTab::onMyListChangeHandler>(AuctionManager::LocalEvent::MY_LIST_CHANGE,
                                                                          this);
    }
    if (RoleManager* role = modules ? modules->find<RoleManager>() : nullptr) {
        role->getRoleVo().removeEventListener<&AuctionBiddingTab::onTavrinCoinChangeHandler>(
            RoleVo::changeEventOf(ShopConst::CurrencyType::TavrinCoin), this);
    }
}

void AuctionBiddingTab::rebuild() {
    mDataList = service<AuctionManager>().getMyDataListByType(C::MsgMyDataType::Bidding);
    sortList();
    refreshList();
}

// Without a chosen order, or with a value that has no comparison function, the list keeps its
// present sequence. The sort is stable: if A and B compare equal and A stands before B, A stays
// first, so after a change of order ties follow the previous one.
void AuctionBiddingTab::sortList() {
    const std::optional<int> value = mOrder.getValue();
    const std::optional<C::OrderFunction> less = value ? C::getOrderTypeFunction(*value) : std::nullopt;
    if (!less) {
        return;
    }
    std::stable_sort(mDataList.begin(), mDataList.end(),
                     [f = *less](const std::shared_ptr<AuctionVo>& a, const std::shared_ptr<AuctionVo>& b) {
                         return f(*a, *b);
                     });
}

void AuctionBiddingTab::refreshList() {
    mNoArea->setVisible(mDataList.empty());
    // Rows are dropped before the count changes, since they still belong to positions in the old
    // list; onItemEnter fills new ones as the grid brings cells in.
    mRows.clear();
    mGrid->setItemCount(mDataList.size());
    mGrid->reloadData();
}

void AuctionBiddingTab::onItemEnter(int index, const engine::Widget::Ptr& widget) {
    // An index outside the current list is ignored: with three listings, 0 to 2 are accepted and 3
    // is not.
    if (!widget || index < 0 || size_t(index) >= mDataList.size()) {
        return;
    }
    mRows.enter(size_t(index), widget)
        .fill(app(), mDataList[size_t(index)],
              [this](const std::shared_ptr<AuctionVo>& listing, int buyType) { showBuyView(listing, buyType); });
}

void AuctionBiddingTab::onItemLeave(const engine::Widget::Ptr& widget) {
    if (widget) {
        mRows.leave(widget);
    }
}

void AuctionBiddingTab::onTick() { mRows.updateLastTime(auctionBiddingTabNow()); }

void AuctionBiddingTab::onTavrinCoinChangeHandler(const CurrencyChangeRecord&) {
    // The balance is read from the role instead of the change record, so the colours follow the
    // current total.
    mRows.updatePriceColor(app().modules().get<RoleManager>().getRoleVo().getTavrinCoin());
}

// The event carries the type of list that changed; others leave this tab's order and rows alone.
void AuctionBiddingTab::onMyListChangeHandler(const int& type) {
    if (type == C::MsgMyDataType::Bidding) {
        rebuild();
    }
}

void AuctionBiddingTab::showBuyView(const std::shared_ptr<AuctionVo>& record, int buyType) {
    if (!record) {
        return;
    }
    // Checked at the moment of the click, because the listing's state may have moved on since its
    // row was filled. A refusal is a language id, shown as a message in place of the dialog.
    if (std::optional<int64_t> refusal = AuctionListRow::buyRefusal(mRowSettings, *record, auctionBiddingTabNow())) {
        auctionBiddingTabToast(*refusal);
    } else {
        // The model's own listing: the dialog's corrections show here too.
        app().globalEvents().dispatchEvent(Event::OPEN_AUCTION_BUY_VIEW, record, buyType);
    }
}
