/*
 * Runs the browsable listing list of one auction channel. Category, colour, level, password switch
 * and order are gathered by currentQuery; getListData sends them, and onListBackHandler takes only
 * a reply that still matches before refreshList redraws. Rows exist while their grid items are on
 * screen and share the listing objects in mShowList. A buy tap is checked by the server before the
 * dialog opens, and later results update those objects in place. After activation no list is
 * requested until setShowType is called.
 */
#include "game/auction/view/tab/AuctionAuctionTab.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/DynTable.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/model/vo/AuctionVo.h"
#include "game/guide/GuideEvents.h"
#include "game/message/Message.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/URLManager.h"

namespace {

namespace C = AuctionConst;

constexpr int64_t kAuctionAuctionTabNoMoreTriesText = 15005;
constexpr int64_t kPriceChangedText = 60015;
constexpr int64_t kAuctionAuctionTabGoneText = 60016;

int64_t auctionAuctionTabNow() { return app().gameManager().getClientTime(); }
void toast(int64_t id) { app().modules().get<Message>().show(LanguageUtil::getLanguage(id)); }

bool contains(const std::vector<int64_t>& list, int value) {
    return std::find(list.begin(), list.end(), int64_t(value)) != list.end();
}

} // namespace

AuctionAuctionTab::AuctionAuctionTab(const ViewInit& init)
    : View(init),
      mGuidePart(*this, {GuideParticipant::Step{.guides = {GuideConst::GuideType::Auction},
                                                .step = GuideConst::GuideStep::Three,
                                                .target = [this] { return firstBuyNowButton(); },
                                                .direction = GuideConst::DirectionType::Right},
                         GuideParticipant::Step{.guides = {GuideConst::GuideType::Auction},
                                                .step = GuideConst::GuideStep::Five,
                                                .target = [this] { return windowCloseButton(); },
                                                .direction = GuideConst::DirectionType::Right}}) {}

AuctionAuctionTab::~AuctionAuctionTab() { mRows.clear(); }

void AuctionAuctionTab::configUI() {
    mGrid = getWidget<engine::GridView>("gvList");
    mNoData = getWidget("noDataArea");
    mCbPassword = getWidget<engine::CheckBox>("cbPassword");
    // The password area around the box answers the tap; the box only shows the switch.
    mCbPassword->setTouchEnabled(false);
    mBtnLevel = getWidget("btnLevel");
    mColumn.build(getWidget("bigTypeArea"), getWidget("btnBigTypeTemplate"), getWidget("subTypeArea"),
                  getWidget("btnSubTypeTemplate"));
    mMenu.build(getWidget("conditionMenu"));
}

void AuctionAuctionTab::active(const ViewArgs& args) {
    View::active(args);
    // Must be set before selectBigItem below. That call reaches getListData, which stays silent
    // while the flag is up, so the default category and a jump through setParam before setShowType
    // cost one request together.
    mIsFirstGetData = true;
    mIsFirstRefresh = true;
    mOrder.set(C::OrderType::Time.type, C::OrderType::Time.up);
    mOrder.draw(*this);
    selectBigItem(C::getAuctionBtnTypeByCareer(app().modules().get<RoleManager>().getRoleBaseVo().getCareer()), false);
    getWidget<engine::ScrollView>("bigTypeArea")->jumpToTop();
    updateConditionLabels();
    // One timer per activation: a non-zero id means it is already running, and deactive stops it
    // and resets the id.
    if (mTimer == 0) {
        mTimer = setTimer(1.0, [this] { onTick(); });
    }
    mGuidePart.onActive();
}

bool AuctionAuctionTab::deactive() {
    const bool was = View::deactive();
    mGuidePart.onDeactive();
    mMenu.reset();
    // The shown list, the no-more-data flag, the password switch and the pending check stay.
    mBigType.reset();
    mBigSelected = false;
    mSubType.reset();
    mReadyJumpSubType.reset();
    mOrder.clear();
    mColumn.show(std::nullopt, std::nullopt);
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
    mRows.clear();
    // These three were made with connect directly on the grid, not through bindEvent, so they are
    // ended here by assigning empty connections.
    mEnter = engine::ScopedConnection();
    mLeave = engine::ScopedConnection();
    mBottom = engine::ScopedConnection();
    return was;
}

void AuctionAuctionTab::clearCache() { mRows.clear(); }

void AuctionAuctionTab::bindAllEvents() {
    View::bindAllEvents();
    mColumn.bind(
        *this, [this](int bigType) { selectBigItem(bigType, true); },
        [this](int subType) {
            playSound("ui_xuanzhong");
            selectSubItem(subType, true);
        });
    mMenu.bind(*this, [this](AuctionConditionMenu::Kind kind, int value) { onChooseCondition(kind, value); });
    bindEvent(getWidget("btnColor"), engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openMenu(AuctionConditionMenu::Kind::Colour); });
    bindEvent(mBtnLevel, engine::WidgetEvents::Clicked,
              [this](const engine::WidgetEvent&) { openMenu(AuctionConditionMenu::Kind::Level); });
    bindEvent<&AuctionAuctionTab::onClickPasswordHandler>(getWidget("passwordArea"), engine::WidgetEvents::Clicked);
    mOrder.bind(*this, [this] { getListData(false, false); });
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter,
                            [this](const engine::WidgetEvent& e) { onItemEnter(e.index, e.item); });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e.item); });
    mBottom = mGrid->connect(engine::WidgetEvents::ScrollToBottom, [this](const engine::WidgetEvent&) { onScrollToBottom(); });
}

void AuctionAuctionTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&AuctionAuctionTab::onListBackHandler>(Event::AUCTION_LIST_BACK);
    addGlobalEventHandler<&AuctionAuctionTab::onBidBackHandler>(Event::AUCTION_BID_BACK);
    addGlobalEventHandler<&AuctionAuctionTab::onBuyCheckBackHandler>(Event::AUCTION_BUY_CHECK_BACK);
    AuctionManager& m = service<AuctionManager>();
    m.addEventListener<&AuctionAuctionTab::onListItemUpdateHandler>(AuctionManager::LocalEvent::MY_LIST_ITEM_UPDATE, this);
    m.addEventListener<&AuctionAuctionTab::onThingTipChangeHandler>(AuctionManager::LocalEvent::THING_TIP_CHANGE, this);
    app().modules().get<RoleManager>().getRoleVo().addEventListener<&AuctionAuctionTab::onTavrinCoinChangeHandler>(
        RoleVo::changeEventOf(ShopConst::CurrencyType::TavrinCoin), this);
}

void AuctionAuctionTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    // Each manager is looked up separately, so one that is already gone does not keep the other's
    // listener from being removed.
    if (AuctionManager* m = modules ? modules->find<AuctionManager>() : nullptr) {
        m->removeEventListener<&AuctionAuctionTab::onListItemUpdateHandler>(
            AuctionManager::LocalEvent::MY_LIST_ITEM_UPDATE, this);
        m->removeEventListener<&AuctionAuctionTab::onThingTipChangeHandler>(AuctionManager::LocalEvent::THING_TIP_CHANGE,
                                                                           this);
    }
    if (RoleManager* role = modules ? modules->find<RoleManager>() : nullptr) {
        role->getRoleVo().removeEventListener<&AuctionAuctionTab::onTavrinCoinChangeHandler>(
            RoleVo::changeEventOf(ShopConst::CurrencyType::TavrinCoin), this);
    }
}

void AuctionAuctionTab::setParam(const ViewArgs& args) {
    const DynValue* param = args.find<DynValue>(0);
    if (!param || !param->isInt()) {
        return;
    }
    const AuctionBaseVo* base = service<AuctionManager>().getBaseVoByTid(param->intValue());
    if (!base) {
        return;
    }
    // Set before selectBigItem, which consumes it. A pending sub type also keeps that call from
    // collapsing the category when the item belongs to the one already open.
    mReadyJumpSubType = base->getAuctionSubType();
    selectBigItem(base->getAuctionType(), false);
}

void AuctionAuctionTab::setShowType(int64_t tabType) {
    mViewType = tabType;
    if (tabType == C::TabType::CampAuction.type) {
        // Showing the faction tab counts as having seen its new put-ups, so the red point's flag
        // is cleared.
        service<AuctionManager>().setCampTabThingTip(false);
    }
    // Passing first as true lifts the hold that active placed on requests; sorting, filtering and
    // paging can send from here on.
    getListData(true, false);
}

const AuctionListRow* AuctionAuctionTab::getRowAt(size_t index) const { return mRows.at(index); }

// Unset choices go out as their defaults, such as AuctionTypeAll for an empty category. A
// comparison with this result alone therefore cannot tell unset from All, which is why
// onListBackHandler compares types and order with the optionals themselves.
AuctionListQuery AuctionAuctionTab::currentQuery(int isNew) const {
    AuctionListQuery q;
    q.isNew = isNew;
    q.channel = C::getAuctionChannelTypeByTabType(mViewType).value_or(C::AuctionChannelType::World);
    q.bigType = mBigType.value_or(C::AuctionTypeAll);
    q.subType = mSubType.value_or(C::AuctionTypeAll);
    q.color = service<AuctionManager>().getNowSelectColor().value_or(C::AuctionTypeAll);
    q.zsLevel = service<AuctionManager>().getNowSelectZsLv().value_or(C::AuctionTypeAll);
    q.onlyPassword = mOnlyPassword ? 1 : 0;
    q.order = mOrder.getValue().value_or(C::OrderType::Time.up);
    return q;
}

void AuctionAuctionTab::getListData(bool first, bool scroll) {
    // Two reasons to stay silent: the tab has not made its first request since activation, or the
    // player scrolled to the end after an empty page. A filter change passes scroll as false, so
    // the end-of-data flag does not stop it.
    if ((!first && mIsFirstGetData) || (scroll && mNoNewData)) {
        return;
    }
    mIsFirstGetData = false;
    // Only paging appends: every other request asks for a first page that replaces the list.
    const AuctionListQuery query = currentQuery(scroll ? C::MsgStateType::Old : C::MsgStateType::New);
    // The old list and the empty notice are both hidden until a matching reply lets refreshList
    // decide which to show. Paging skips this, so the rows stay in view while more load.
    if (!scroll) {
        mGrid->setVisible(false);
        mNoData->setVisible(false);
        mGrid->jumpToTop();
    }
    app().globalEvents().dispatchEvent(Event::GET_AUCTION_LIST, query);
}

void AuctionAuctionTab::onListBackHandler(const AuctionListReply& reply) {
    const AuctionListQuery& r = reply.query;
    // This local is the query as it stands now and hides the clock function of the same name
    // within the handler.
    const AuctionListQuery auctionAuctionTabNow = currentQuery(r.isNew);
    // Replies can come after the filters moved on. If the player picks one colour and then
    // another, the first reply carries the old colour and is dropped, so it cannot replace or
    // extend the list of the second.
    if (r.channel != auctionAuctionTabNow.channel || std::optional<int>(r.bigType) != mBigType ||
        std::optional<int>(r.subType) != mSubType || r.color != auctionAuctionTabNow.color || r.zsLevel != auctionAuctionTabNow.zsLevel ||
        r.onlyPassword != auctionAuctionTabNow.onlyPassword || std::optional<int>(r.order) != mOrder.getValue()) {
        return;
    }
    std::vector<std::shared_ptr<AuctionVo>> list;
    list.reserve(reply.list.size());
    for (const AuctionListingRecord& record : reply.list) {
        if (auto vo = service<AuctionManager>().createAuctionVo(record)) {
            list.push_back(std::move(vo));
        }
    }
    // Judged by the raw reply, not by the listings built from it: a page whose records all fail to
    // become listings comes out empty but does not end paging.
    mNoNewData = reply.list.empty();
    if (r.isNew == C::MsgStateType::New) {
        mShowList = std::move(list);
    } else {
        mShowList.insert(mShowList.end(), list.begin(), list.end());
    }
    refreshList();
}

void AuctionAuctionTab::refreshList() {
    mNoData->setVisible(mShowList.empty());
    mGrid->setVisible(!mShowList.empty());
    // Rows are kept by index, so they are dropped before the reload. After listing 2 is erased,
    // the former listing 3 sits at index 2, and a kept row would show the wrong one.
    mRows.clear();
    mGrid->setItemCount(mShowList.size());
    mGrid->reloadData();
    if (mIsFirstRefresh) {
        // Once after a fill: the tutorial may point at the first row auctionAuctionTabNow.
        mGuidePart.check();
    }
}

void AuctionAuctionTab::onItemEnter(int index, const engine::Widget::Ptr& widget) {
    if (!widget || index < 0) {
        return;
    }
    const size_t at = size_t(index);
    // The grid's index is checked against the list, and an item beyond its end is left unfilled.
    if (at >= mShowList.size()) {
        return;
    }
    AuctionListRow& row = mRows.enter(at, widget);
    row.fill(app(), mShowList[at], [this](const std::shared_ptr<AuctionVo>& listing, int buyType) {
        if (buyType == C::BuyType::BuyNow) {
            // The first row's buy-auctionAuctionTabNow moves the purchase tutorial on.
            if (const AuctionListRow* first = getRowAt(mRows.firstIndex().value_or(0));
                first && first->getData() == listing) {
                mGuidePart.onTap(first->getBuyNowButton().get());
            }
        }
        showBuyView(listing, buyType);
    });
    // A second chance for the tutorial, once the last listing's row enters, index 7 of 8. The flag
    // is cleared before the check, so this happens at most once per activation; a list of one
    // listing relies on the check in refreshList.
    if (mGuide && mIsFirstRefresh && mShowList.size() > 1 && at == mShowList.size() - 1) {
        mIsFirstRefresh = false;
        mGuidePart.check();
    }
}

void AuctionAuctionTab::onItemLeave(const engine::Widget::Ptr& widget) {
    if (!widget) {
        return;
    }
    mRows.leave(widget);
}

void AuctionAuctionTab::onScrollToBottom() { getListData(false, true); }

void AuctionAuctionTab::onTick() { mRows.updateLastTime(auctionAuctionTabNow()); }

void AuctionAuctionTab::onTavrinCoinChangeHandler(const CurrencyChangeRecord&) {
    mRows.updatePriceColor(app().modules().get<RoleManager>().getRoleVo().getTavrinCoin());
}

// Selects, collapses or reopens a category. Tapping the open one collapses it, except All, where
// nothing happens. Tapping it again reopens it with its old sub type and no new request, since
// mBigType never changed. A different category starts on sub type All and asks for a list. A
// pending jump takes its own sub type instead and skips the collapse.
void AuctionAuctionTab::selectBigItem(int bigType, bool click) {
    const bool again = mBigSelected && mBigType == bigType;
    if (click) {
        playSound(again ? "ui_shouhui" : "ui_zhankai");
    }
    if (again) {
        if (bigType == C::AuctionTypeAll) {
            return;
        }
        if (!mReadyJumpSubType) {
            // Collapsed: the big type, the filters and the list stay.
            mBigSelected = false;
            mColumn.show(std::nullopt, mSubType);
            return;
        }
    }
    const bool changed = mBigType != bigType;
    mBigSelected = true;
    mBigType = bigType;
    // Must come before the sub type is chosen: that sends the request, and currentQuery would
    // otherwise include a colour or level the new category does not offer.
    updateConditionList();
    if (mReadyJumpSubType) {
        const int sub = *mReadyJumpSubType;
        mReadyJumpSubType.reset();
        selectSubItem(sub, true);
    } else if (changed) {
        // Without the reset, going from one category on All to another on All would look unchanged
        // to selectSubItem, which would return without asking for the new list.
        mSubType.reset();
        selectSubItem(C::AuctionTypeAll, true);
    }
    mColumn.show(mBigType, mSubType);
}

void AuctionAuctionTab::selectSubItem(std::optional<int> subType, bool request) {
    if (mSubType == subType) {
        return;
    }
    mSubType = subType;
    // While the category is collapsed the column gets no big type, although mBigType still holds
    // the one being listed.
    mColumn.show(mBigSelected ? mBigType : std::nullopt, mSubType);
    if (subType && request) {
        getListData(false, false);
    }
}

void AuctionAuctionTab::updateConditionList() {
    AuctionManager& m = service<AuctionManager>();
    const std::optional<AuctionManager::Condition> row = m.getConditionByBigType(mBigType.value_or(C::AuctionTypeAll));
    const std::optional<int> colour = m.getNowSelectColor();
    // The chosen filters live in the manager and outlast a category change, so one the new
    // category lacks falls back to All. With levels 1 and 2 on offer, a chosen level 3 is dropped;
    // a category without a condition row drops both filters.
    if (colour && *colour != C::AuctionTypeAll && (!row || !contains(row->color, *colour))) {
        m.setNowSelectColor(C::AuctionTypeAll);
    }
    const bool levels = row && !row->zhuansheng.empty();
    mBtnLevel->setVisible(levels);
    const std::optional<int> level = m.getNowSelectZsLv();
    if (level && *level != C::AuctionTypeAll && (!row || !contains(row->zhuansheng, *level))) {
        m.setNowSelectZsLv(C::AuctionTypeAll);
    }
    updateConditionLabels();
}

void AuctionAuctionTab::updateConditionLabels() {
    mMenu.drawButtons(*this, service<AuctionManager>().getNowSelectColor(), service<AuctionManager>().getNowSelectZsLv());
}

void AuctionAuctionTab::openMenu(AuctionConditionMenu::Kind kind) {
    AuctionManager& m = service<AuctionManager>();
    const std::optional<AuctionManager::Condition> row = m.getConditionByBigType(mBigType.value_or(C::AuctionTypeAll));
    const bool colour = kind == AuctionConditionMenu::Kind::Colour;
    const std::vector<int64_t> none;
    const int current = (colour ? m.getNowSelectColor() : m.getNowSelectZsLv()).value_or(C::AuctionTypeAll);
    const int level = int(app().modules().get<RoleManager>().getRoleBaseVo().getZhuanShengLevel());
    // A category without a condition row still opens the menu, with an empty list of choices.
    mMenu.open(*this, kind, row ? (colour ? row->color : row->zhuansheng) : none, current, level);
}

void AuctionAuctionTab::onChooseCondition(AuctionConditionMenu::Kind kind, int value) {
    if (kind == AuctionConditionMenu::Kind::Colour) {
        // Stored first, because the labels and the request below both read the choice back from
        // the manager.
        service<AuctionManager>().setNowSelectColor(value);
    } else {
        service<AuctionManager>().setNowSelectZsLv(value);
    }
    updateConditionLabels();
    mMenu.close(*this);
    getListData(false, false);
    playSound("ui_button");
}

void AuctionAuctionTab::onClickPasswordHandler() {
    mOnlyPassword = !mOnlyPassword;
    // The box takes no touches itself, so its tick has to be set from mOnlyPassword here.
    mCbPassword->setSelected(mOnlyPassword);
    getListData(false, false);
}

void AuctionAuctionTab::showBuyView(const std::shared_ptr<AuctionVo>& record, int buyType) {
    if (!record) {
        return;
    }
    // Remembered because the check's answer carries the listing but not the buy type. They are
    // overwritten even when this tap is refused, so a late answer for a different listing no
    // longer opens the dialog.
    mBuyCheckId = record->getId();
    mBuyCheckType = buyType;
    // The refusals known locally come first, then the limit on wrong passwords; only a listing
    // that passes both costs a server check.
    if (std::optional<int64_t> refusal = AuctionListRow::buyRefusal(mRowSettings, *record, auctionAuctionTabNow())) {
        toast(*refusal);
    } else if (record->getPwFailedTimes() >= C::PwFailedMaxTimes) {
        toast(kAuctionAuctionTabNoMoreTriesText);
    } else {
        app().globalEvents().dispatchEvent(Event::AUCTION_BUY_CHECK, record->getId());
    }
}

void AuctionAuctionTab::onBuyCheckBackHandler(const bool& alive, const AuctionListingRecord& record) {
    if (record.id != mBuyCheckId) {
        return;
    }
    auto it = std::find_if(mShowList.begin(), mShowList.end(),
                           [&](const std::shared_ptr<AuctionVo>& vo) { return vo->getId() == record.id; });
    if (it == mShowList.end()) {
        return;
    }
    if (alive) {
        const std::shared_ptr<AuctionVo> shown = *it;
        // Compared before parseMsgData overwrites the old values. If the row showed 100 and the
        // server now says 120, the player is told, and the dialog still opens, at 120.
        if (shown->getNowPrice() != record.cur_price || shown->getBidderId() != record.bid_player_id) {
            toast(kPriceChangedText);
        }
        const AuctionBaseVo* base = service<AuctionManager>().getBaseVoByTid(record.item_id);
        // Parsed into the existing object, so the row and the dialog work on the same listing. If
        // the catalogue lacks the item, the listing keeps its own base record.
        shown->parseMsgData(base ? *base : shown->getBaseVo(), record);
        app().globalEvents().dispatchEvent(Event::OPEN_AUCTION_BUY_VIEW, shown, mBuyCheckType);
    } else {
        mShowList.erase(it);
        toast(kAuctionAuctionTabGoneText);
    }
    refreshList();
}

void AuctionAuctionTab::onBidBackHandler(const AuctionBidBack& back) {
    namespace R = C::BuyResult;
    auto it = std::find_if(mShowList.begin(), mShowList.end(),
                           [&](const std::shared_ptr<AuctionVo>& vo) { return vo->getId() == back.id; });
    if (it == mShowList.end()) {
        return;
    }
    // The listing is over but stays in the list as ended, with the price from the answer on a
    // time-out and the buy-now price when it was not found. A completed purchase removes it
    // instead, and a plain successful bid changes nothing here.
    if (back.res == R::TimeOut || back.res == R::NotFound) {
        AuctionVo& vo = **it;
        vo.setNowPrice(back.res == R::TimeOut ? back.price : vo.getBuyNowPrice());
        // One unit before the present puts the end in the past: at clock 1000 it becomes 999. The
        // row is redrawn at once instead of waiting for the timer.
        vo.setEndTime(auctionAuctionTabNow() - 1);
        mRows.forEachVisible([&vo](AuctionListRow& row) {
            if (row.getData().get() == &vo) {
                row.updateBidState();
            }
        });
    } else if ((back.res == R::Success && back.priceType == C::BuyType::BuyNow) || back.res == R::BuySuccess) {
        mShowList.erase(it);
        refreshList();
    }
}

void AuctionAuctionTab::onListItemUpdateHandler(const int&, const AuctionListingRecord& record) {
    for (const std::shared_ptr<AuctionVo>& vo : mShowList) {
        if (vo->getId() != record.id) {
            continue;
        }
        const AuctionBaseVo* base = service<AuctionManager>().getBaseVoByTid(record.item_id);
        vo->parseMsgData(base ? *base : vo->getBaseVo(), record);
        // Only rows on screen need redrawing; a listing scrolled out of view has its new data
        // already and shows it when its row is filled again.
        mRows.forEachVisible([&vo](AuctionListRow& row) {
            if (row.getData() == vo) {
                row.updateBidState();
            }
        });
    }
}

void AuctionAuctionTab::onThingTipChangeHandler() {
    // A put-up that arrives while the faction tab is the one shown counts as seen straight away.
    if (mViewType == C::TabType::CampAuction.type) {
        service<AuctionManager>().setCampTabThingTip(false);
    }
}

std::shared_ptr<engine::Widget> AuctionAuctionTab::firstBuyNowButton() {
    const std::optional<size_t> first = mRows.firstIndex();
    if (!first) {
        return nullptr;
    }
    const AuctionListRow* row = getRowAt(*first);
    if (row) {
        // Finding a row ends the tutorial's first-fill phase: refreshList and onItemEnter stop
        // rechecking until the next activation. Without a row the flag stays up, so a later fill
        // tries again.
        mIsFirstRefresh = false;
    }
    return row ? row->getBuyNowButton() : nullptr;
}

std::shared_ptr<engine::Widget> AuctionAuctionTab::windowCloseButton() const {
    // The close button belongs to the window holding this tab, so it is sought in the parent's
    // layout; without a parent or its UI there is no target.
    View* window = getParent();
    return window && window->getUI() ? window->getUI()->seek<engine::Widget>("btnClose") : nullptr;
}

void AuctionAuctionTab::playSound(std::string_view id) {
    app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>(id)), 1, 1);
}
