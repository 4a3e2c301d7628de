/*
 * Shows finished auctions of one kind at a time, taken from the records AuctionManager holds.
 * Choosing a kind draws those records and then dispatches a request; when the manager reports a
 * change of that kind, the grid is reloaded. The grid drives the rows: an entering widget is
 * filled from the record at its position, and a timer rewrites only the time texts of rows in
 * view. Clicking a sale's price opens one shared detail area, and mDetailRow remembers whose arrow
 * has to turn back.
 */
#include "game/auction/view/tab/AuctionRecordTab.h"

#include <iterator>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/WidgetEvent.h"
#include "game/auction/AuctionConst.h"
#include "game/auction/AuctionEvents.h"
#include "game/auction/model/AuctionManager.h"
#include "game/auction/model/vo/AuctionBaseVo.h"
#include "game/auction/model/vo/AuctionRecordVo.h"
#include "game/scene/URLManager.h"

namespace {

namespace C = AuctionConst;

constexpr int64_t kTitleText = 60028;
constexpr int64_t kBuyText = 60029;
constexpr int64_t kSellText = 60030;
constexpr int64_t kMaxCountText = 60027;
constexpr int64_t kBuyNowText = 60031;
constexpr int64_t kBidText = 60032;
constexpr int64_t kMomentText = 60033;
constexpr int64_t kAgoText = 60034;
constexpr const char* kKindButtons[] = {"btnKind1", "btnKind2"};
// Runs parallel to kKindButtons: the kind at an index belongs to the button at that index, so both
// must be extended together.
constexpr int kKinds[] = {C::RecordType::MyBuy, C::RecordType::MySell};

template <class T = engine::Widget>
std::shared_ptr<T> child(const engine::Widget::Ptr& w, std::string_view name) {
    return w->seek<T>(name);
}

} // namespace

AuctionRecordTab::AuctionRecordTab(const ViewInit& init) : View(init) {}

// Members are destroyed in reverse order of declaration, which would leave mRows until after the
// grid and the areas; the rows are let go here first.
AuctionRecordTab::~AuctionRecordTab() { mRows.clear(); }

void AuctionRecordTab::configUI() {
    mGrid = getWidget<engine::GridView>("gvList");
    mNoArea = getWidget("noArea");
    mDetailArea = getWidget("detailArea");
    getWidget("btnTitle")->seek<engine::Label>("labName")->setText(LanguageUtil::getLanguage(kTitleText));
    getWidget(kKindButtons[0])->seek<engine::Label>("labName")->setText(LanguageUtil::getLanguage(kBuyText));
    getWidget(kKindButtons[1])->seek<engine::Label>("labName")->setText(LanguageUtil::getLanguage(kSellText));
    getWidget<engine::Label>("labMaxCount")
        ->setText(LanguageUtil::getLanguage(kMaxCountText, int64_t(C::RecordMaxCount)));
}

void AuctionRecordTab::active(const ViewArgs& args) {
    View::active(args);
    // Zero means no timer, so a second activation without a deactivation does not start another.
    if (mTimer == 0) {
        mTimer = setTimer(kTickSeconds, [this] { onTick(); });
    }
    // Draws and requests again on a new showing because deactive() empties mSelectType; otherwise
    // selectType would return early.
    selectType(C::RecordType::MyBuy);
}

bool AuctionRecordTab::deactive() {
    // The base hides an open detail first.
    const bool was = View::deactive();
    mSelectType.reset();
    if (mTimer != 0) {
        killTimer(mTimer);
        mTimer = 0;
    }
    mRows.clear();
    mDetailRow.reset();
    mEnter = engine::ScopedConnection();
    mLeave = engine::ScopedConnection();
    return was;
}

void AuctionRecordTab::clearCache() {
    mRows.clear();
}

void AuctionRecordTab::bindAllEvents() {
    View::bindAllEvents();
    for (size_t i = 0; i < std::size(kKindButtons); ++i) {
        bindEvent(getWidget(kKindButtons[i]), engine::WidgetEvents::Clicked, [this, kind = kKinds[i]](const engine::WidgetEvent&) {
            app().game().audio().playEffect(URLManager::getAudioURL(std::optional<std::string_view>("ui_xuanzhong")), 1, 1);
            selectType(kind);
        });
    }
    mEnter = mGrid->connect(engine::WidgetEvents::ItemEnter,
                            [this](const engine::WidgetEvent& e) { onItemEnter(e.index, e.item); });
    mLeave = mGrid->connect(engine::WidgetEvents::ItemLeave, [this](const engine::WidgetEvent& e) { onItemLeave(e.item); });
}

void AuctionRecordTab::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    service<AuctionManager>().addEventListener<&AuctionRecordTab::onRecordListChangeHandler>(AuctionManager::LocalEvent::RECORD_LIST_CHANGE,
                                                                           this);
}

void AuctionRecordTab::removeAllGlobalEventHandler() {
    View::removeAllGlobalEventHandler();
    // The context, the modules and the manager are each looked up without being required; if one
    // is absent there is nothing to take the handler off.
    AppContext* ctx = AppContext::currentOrNull();
    ModulesDefine* modules = ctx ? ctx->modulesOrNull() : nullptr;
    if (AuctionManager* m = modules ? modules->find<AuctionManager>() : nullptr) {
        m->removeEventListener<&AuctionRecordTab::onRecordListChangeHandler>(
            AuctionManager::LocalEvent::RECORD_LIST_CHANGE, this);
    }
}

std::string AuctionRecordTab::getLastTimeText(int64_t elapsed) {
    // Below a minute the fixed moment text is used: 59 gives that text, 60 goes to TimeUtil. A
    // negative value, from a clock behind the end time, also gets the moment text.
    const std::string when =
        elapsed < 60 ? LanguageUtil::getLanguage(kMomentText) : TimeUtil::secondChineseTime1(elapsed);
    return when + LanguageUtil::getLanguage(kAgoText);
}

// With a unit price of 100 and 3 units, a final price of 300 is outright and 280 counts as a bid.
bool AuctionRecordTab::getIsBuyNow(const AuctionRecordVo& record) {
    // The final price is the whole listing's; the record's buy-now price is one unit's.
    return record.getSellingPrice() == record.getBuyNowPrice() * record.getNum();
}

void AuctionRecordTab::selectType(int type) {
    if (mSelectType == type) {
        return;
    }
    // Set before the list is drawn, since updateShowList and the rows read it.
    mSelectType = type;
    for (size_t i = 0; i < std::size(kKindButtons); ++i) {
        getWidget(kKindButtons[i])->seek<engine::Widget>("imgSelect")->setVisible(kKinds[i] == type);
    }
    updateShowList();
    // Sent after the held records are drawn, so they show while the answer is awaited; a change
    // reported for this kind redraws the list.
    app().globalEvents().dispatchEvent(Event::AUCTION_GET_RECORD, type);
}

void AuctionRecordTab::updateShowList() {
    if (!mSelectType) {
        return;
    }
    const size_t count = service<AuctionManager>().getRecordByType(*mSelectType).size();
    mNoArea->setVisible(count == 0);
    // These rows belong to the old contents; the reload hands widgets in again through
    // onItemEnter, which rebuilds them.
    mRows.clear();
    mGrid->setItemCount(count);
    mGrid->jumpToTop();
    mGrid->reloadData();
}

void AuctionRecordTab::onRecordListChangeHandler(const int& type) {
    // A change of the other kind needs no redraw, and with no kind selected the empty optional
    // matches no type.
    if (mSelectType == type) {
        updateShowList();
    }
}

void AuctionRecordTab::onItemEnter(int index, const engine::Widget::Ptr& widget) {
    if (!widget || index < 0 || !mSelectType) {
        return;
    }
    const AuctionManager::RecordList& list = service<AuctionManager>().getRecordByType(*mSelectType);
    // The list is read anew at each entry and may be shorter than the count the grid was given.
    if (size_t(index) >= list.size()) {
        return;
    }
    fillRow(mRows.enter(size_t(index), widget), widget, list[size_t(index)]);
}

void AuctionRecordTab::onItemLeave(const engine::Widget::Ptr& widget) {
    if (widget) {
        mRows.leave(widget);
    }
}

void AuctionRecordTab::fillRow(Row& row, const engine::Widget::Ptr& widget, const AuctionRecordVo& record) {
    bool fresh = false;
    PropsGrid& cell = row.cell.take(app(), child(widget, "iconArea"), fresh);
    row.endTime = record.getEndTime();
    const AuctionBaseVo& base = record.getBaseVo();
    cell.setDataByPropsBaseVo(base.getPropsBaseVo(), record.getNum());
    auto name = child<engine::Label>(widget, "labName");
    name->setText(std::string(base.getName()));
    Color::setLabelColor(*name, base.getColorStrForLabel());
    child<engine::Label>(widget, "labPrice")->setText(std::to_string(record.getSellingPrice()));
    auto buyType = child<engine::Label>(widget, "labBuyType");
    const bool outright = getIsBuyNow(record);
    buyType->setText(LanguageUtil::getLanguage(outright ? kBuyNowText : kBidText));
    Color::setLabelColor(*buyType, outright ? kBuyNowColour : kBidColour);
    updateLastTime(widget, row.endTime, app().gameManager().getClientTime());
    const bool sale = mSelectType == C::RecordType::MySell;
    auto arrow = child(widget, "imgArrow");
    arrow->setVisible(sale);
    // A widget filled again while its detail is open keeps its arrow turned; otherwise the arrow
    // is put back to normal.
    arrow->setRotation(mDetailRow == widget ? kArrowOpen : 0);
    // Drops the handler of the record shown before; without this, a buy filled into a former
    // sale's row would still open a detail.
    row.price = engine::ScopedConnection();
    if (sale) {
        // The row's own child holds the handler: no owning pointer back to the row.
        const std::weak_ptr<engine::Widget> shown = widget;
        // The prices are captured by value, so the click does not need the record to exist any
        // more.
        row.price = child(widget, "imgPriceBg")
                        ->connect(engine::WidgetEvents::Clicked,
                                  [this, shown, selling = record.getSellingPrice(),
                                   after = record.getAftertaxPrice()](const engine::WidgetEvent&) {
                                      if (auto w = shown.lock()) {
                                          showDetail(w, selling, after);
                                      }
                                  });
    }
}

void AuctionRecordTab::updateLastTime(const engine::Widget::Ptr& widget, int64_t endTime, int64_t now) {
    child<engine::Label>(widget, "labLastTime")->setText(getLastTimeText(now - endTime));
}

void AuctionRecordTab::onTick() {
    const int64_t now = app().gameManager().getClientTime();
    mRows.forEachVisible(
        [this, now](const engine::Widget::Ptr& widget, Row& row) { updateLastTime(widget, row.endTime, now); });
}

// The tax is not passed in but is the difference: selling 1000 and after-tax 950 show 50.
void AuctionRecordTab::showDetail(const engine::Widget::Ptr& widget, int64_t selling, int64_t after) {
    // Running grid actions are stopped first so that the row does not move away from the position
    // read below.
    mGrid->stopAllActions();
    mDetailArea->seek<engine::Label>("labSelling")->setText(std::to_string(selling));
    // As the server reports it, also a negative tax.
    mDetailArea->seek<engine::Label>("labTax")->setText(std::to_string(selling - after));
    mDetailArea->seek<engine::Label>("labAftertax")->setText(std::to_string(after));
    const engine::Widget::Ptr bg = child(widget, "imgPriceBg");
    // Comes before mDetailRow is assigned: closing an earlier pop-up runs
    // onHideFullScreenMaskHandler, which would otherwise forget the new row.
    showFullScreenMaskView(mDetailArea);
    mDetailArea->setScreenPosition(bg->getScreenPosition());
    // A pop-up already shown was closed first, which put its arrow back.
    mDetailRow = widget;
    child(widget, "imgArrow")->setRotation(kArrowOpen);
}

void AuctionRecordTab::onHideFullScreenMaskHandler() {
    // With no row remembered there is no arrow to turn back, so a repeated call does nothing.
    if (mDetailRow) {
        child(mDetailRow, "imgArrow")->setRotation(0);
        mDetailRow.reset();
    }
}
