/*
 * Drives the offer tabs: opening one fills its list with a row per offer, slides the list in and
 * asks by event for the refresh time, whose answer starts the countdown. The base class holds the
 * whole flow, while a kind supplies its offer list, its flags and the event on which it redraws.
 * Each draw first returns the rows and reward cells on show to their pools and then takes rows out
 * again, so whatever a row kept from its last offer has to be set anew or removed. Closing stops
 * the countdown and pools the rows; clearCache drops the pools too.
 */
#include "game/investmentActivity/view/tab/PreferentialTabBase.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/model/MoonCardManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"

namespace {
constexpr const char* kGoodsParam = "offerGoodsId";
constexpr double kSlideFrom = -600;
constexpr double kSlideTo = 8;
constexpr double kSlideSeconds = 0.3;
constexpr double kSlideAlpha = 0.3;
constexpr double kBackingSide = 58;
constexpr double kTickScale = 0.7;
constexpr double kFeaturedScale = 0.9;

void shown(const engine::Widget::Ptr& w, const char* name, bool on) {
    if (auto part = w->seekByName(name)) {
        part->setVisible(on);
    }
}

// Filling and releasing both find the featured item's parent through here, so the item is looked
// for where it was put. Without a holder inside itemReward the cell itself serves; the row must
// have an itemReward.
engine::Widget::Ptr featuredHolder(const engine::Widget::Ptr& row) {
    auto cell = row->seekByName("itemReward");
    auto holder = cell->seekByName(RewardCellPool::kHolderName);
    return holder ? holder : cell;
}

// The featured cell's item goes back to the item pool; a second call finds none.
void releaseFeatured(const engine::Widget::Ptr& row) {
    if (PropsGrid* item = PropsGrid::findItem(*featuredHolder(row))) {
        item->cache();
    }
}
} // namespace

// A first new offer at position 3 gives (3 - 1) * 200 = 400, which puts its row at the left edge.
// A first buyable offer at 6 gives (6 - 4) * 200 = 400, so two rows are scrolled off and the
// buyable one stands fourth from the left.
double PreferentialTabBase::scrollOffset(size_t firstNew, size_t firstBuyable) {
    if (firstNew > 0) {
        return static_cast<double>(firstNew - 1) * kRowWidth;
    }
    if (firstBuyable > kLargeRowsUpTo) {
        return static_cast<double>(firstBuyable - kLargeRowsUpTo) * kRowWidth;
    }
    return 0;
}

// The reward count includes the featured one, so 4 means three cells beside it. These get 63 in a
// tab of more than four offers and 70 otherwise.
double PreferentialTabBase::rewardCellSize(size_t rewardCount, size_t offerCount) {
    if (rewardCount == 4) {
        return offerCount > kLargeRowsUpTo ? 63 : 70;
    }
    return 85;
}

void PreferentialTabBase::configUI() {
    View::configUI();
    mList = getWidget<engine::ListView>("lv");
    mLargeTemplate = getWidget("item");
    mSmallTemplate = getWidget("smallItem");
    // Both templates stay hidden, as only their clones are shown; draw therefore turns each row
    // visible itself.
    mLargeTemplate->setVisible(false);
    mSmallTemplate->setVisible(false);
    mCells.setTemplate(getWidget("imgItem"));
}

void PreferentialTabBase::active(const ViewArgs& args) {
    View::active(args);
    const Kind& k = kind();
    getWidget<engine::Picture>("imgBg")->loadTexture(k.background);
    // Hidden until onTimeUpdate has a refresh time, so the text of an earlier opening is not seen.
    getWidget("labTime")->setVisible(false);
    app().globalEvents().dispatchEvent(Event::PREFERENTIAL_TIME_SEND);
    // slideIn jumps the list to its left end, so a kind whose full draw scrolls to an offer has to
    // draw after it, or that position would be lost.
    if (k.drawBeforeSlide) {
        draw(true);
        slideIn();
    } else {
        slideIn();
        draw(true);
    }
    // Cleared only after the draw, which reads the flag to place the new marks. A later redraw
    // finds it off and shows the rows without marks, unless the flag has been set again.
    if (k.newMarks && newFlag()) {
        clearNewFlag();
    }
}

bool PreferentialTabBase::deactive() {
    stopCountdown();
    releaseRows();
    return View::deactive();
}

void PreferentialTabBase::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&PreferentialTabBase::onTimeUpdate>(Event::PREFERENTIAL_TIME_UPDATE);
}

void PreferentialTabBase::clearCache() {
    // The rows on show are pooled first, so that the loop below covers them too and their reward
    // cells are back in mCells before its cache is cleared.
    releaseRows();
    for (auto* pool : {&mLargePool, &mSmallPool}) {
        for (const auto& row : *pool) {
            row->removeParam(kGoodsParam);
        }
        pool->clear();
    }
    mCells.clearCache();
    View::clearCache();
}

void PreferentialTabBase::slideIn() {
    mList->jumpToLeft();
    mList->setOpacity(kSlideAlpha);
    mList->setPosition(kSlideFrom, mList->getPositionY());
    // A slide still running from an earlier opening would go on moving the list alongside the new
    // one.
    TweenLite::killTweenOf(mList);
    TweenOptions o;
    o.x = kSlideTo;
    o.alpha = 1;
    o.ease = Ease::ExponentialOut;
    TweenLite::to(mList, kSlideSeconds, std::move(o));
}

// Each row returns to the pool of the template it was cloned from; row.large remembers that, as
// the offer count may call for the other size by now. The pool takes its reference before the list
// drops the row, so the widget outlives removeAllItems.
void PreferentialTabBase::releaseRows() {
    for (Row& row : mRows) {
        mCells.takeBack(row.cells);
        releaseFeatured(row.widget);
        row.widget->removeParam(kGoodsParam);
        (row.large ? mLargePool : mSmallPool).push_back(row.widget);
    }
    mRows.clear();
    mList->removeAllItems();
}

void PreferentialTabBase::draw(bool full) {
    // Emptying the list would pull its view to the left end: a redraw keeps where it was.
    const engine::Vector2 kept = mList->getScrollOffset();
    // Runs before the offers are looked up, so a kind without a list is left with an empty tab and
    // not with old rows.
    releaseRows();
    const Kind& k = kind();
    const auto& list = offers();
    if (!list) {
        return;
    }
    const size_t n = list->size();
    // One size holds for the whole list: 4 offers give large rows, 5 give small ones, unless the
    // kind uses large rows only.
    const bool large = k.largeRowsOnly || n <= kLargeRowsUpTo;
    const bool marks = k.newMarks && newFlag();
    size_t firstBuyable = 0;
    size_t firstNew = 0;
    for (size_t i = 0; i < n; ++i) {
        const OfferRecord& offer = (*list)[i];
        auto& pool = large ? mLargePool : mSmallPool;
        Row row;
        row.large = large;
        if (!pool.empty()) {
            row.widget = std::move(pool.back());
            pool.pop_back();
        } else {
            row.widget = (large ? mLargeTemplate : mSmallTemplate)->clone();
        }
        row.widget->setVisible(true);
        mList->pushBackItem(row.widget);
        const int left = offer.remaining();
        row.widget->seek<engine::Label>("labLimitDesc")->setText(LanguageUtil::getLanguage(k.limitText, int64_t(left)));
        row.widget->seek<engine::Label>("labBtnDesc")
            ->setText(hundredthsToText(offer.rmb) + LanguageUtil::getLanguage(201014));
        // A remainder below zero is not buyable either. With soldOutAtZero such a row shows
        // neither button nor caption; the other kinds show the caption.
        const bool buyable = left > 0;
        shown(row.widget, "btnBuy", buyable);
        shown(row.widget, "labGetDesc", k.soldOutAtZero ? left == 0 : !buyable);
        auto name = row.widget->seek<engine::Picture>("imgRewardName");
        name->loadTexture("image/giftName/" + offer.nameId + ".png");
        name->sizeToImage();
        const bool isNew = marks && offer.isNew;
        shown(row.widget, "imgNew", isNew);
        row.widget->setParam(kGoodsParam, offer.goodsId);
        // The row's button buys what the row shows now.
        unbindEvent(row.widget->seekByName("btnBuy"), engine::WidgetEvents::Clicked);
        // The goods id is captured by value, so a click does not depend on the offer record still
        // being there. A pooled row may carry the handler of its earlier offer, hence the
        // unbinding first: with both bound, one click would request two purchases.
        bindEvent(row.widget->seekByName("btnBuy"), engine::WidgetEvents::Clicked,
                  [goods = offer.goodsId](const engine::WidgetEvent&) {
                      app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, goods);
                  });
        fillRewards(row, offer, buyable, n);
        // Stored as i + 1 so that 0 can mean none found, and only the first hit counts.
        if (buyable && firstBuyable == 0) {
            firstBuyable = i + 1;
        }
        if (isNew && firstNew == 0) {
            firstNew = i + 1;
        }
        mRows.push_back(std::move(row));
    }
    mList->doLayout();
    mList->setDirection(n > kLargeRowsUpTo ? engine::ScrollView::Direction::Horizontal
                                           : engine::ScrollView::Direction::None);
    // Only a full draw of a scrolling kind moves the view; a redraw after a purchase event goes
    // back to the offset saved at the top.
    if (full && k.drawScrolls) {
        mList->setScrollOffset({scrollOffset(firstNew, firstBuyable), kept.y});
    } else {
        mList->setScrollOffset(kept);
    }
}

// The first reward goes to the featured cell and the rest to the row's own list, so 4 rewards make
// one featured item and three further cells.
void PreferentialTabBase::fillRewards(Row& row, const OfferRecord& offer, bool buyable, size_t offerCount) {
    auto lv = row.widget->seek<engine::ListView>("lvRewards");
    const std::vector<RewardItem>& rewards = offer.awardList;
    auto featured = row.widget->seekByName("itemReward");
    PropsGrid& item = PropsGrid::getItem(featuredHolder(row.widget));
    if (!rewards.empty()) {
        item.setDataByPropsBaseVo(app().modules().get<PropsManager>().getPropsBaseVoByTid(rewards[0].tid),
                                  rewards[0].count);
    } else {
        item.setDataByPropsBaseVo(nullptr); // an empty featured cell
    }
    item.setScale(kFeaturedScale);
    shown(featured, "getArea", !buyable);
    shown(featured, "imgShadow", buyable && !rewards.empty());
    shown(featured, "imgGlow", buyable && !rewards.empty());
    // The size test is for an empty list, where begin() + 1 would not be a valid iterator; with a
    // single reward the copy is empty as well.
    const std::vector<RewardItem> further(rewards.size() > 1 ? rewards.begin() + 1 : rewards.end(), rewards.end());
    mCells.fill(row.cells, *lv, further, RewardCellPool::Look{.scale = 0.7, .glow = buyable, .taken = !buyable});
    const double side = rewardCellSize(rewards.size(), offerCount);
    // The size depends on the reward and offer counts, so it is set on every fill: a pooled cell
    // may come from a row with other counts.
    for (const auto& cell : row.cells) {
        cell->setSize({side, side});
        shown(cell, "imgShadow", buyable);
        if (auto back = cell->seekByName("imgBlackBg")) {
            back->setSize({kBackingSide, kBackingSide});
        }
        if (auto tick = cell->seekByName("imgGou")) {
            tick->setScale(kTickScale);
        }
    }
    lv->doLayout();
}

void PreferentialTabBase::onTimeUpdate() {
    // The old timer goes first, since two running timers would each take from mLeft. If this kind
    // has no refresh time, the countdown simply stays stopped.
    stopCountdown();
    const std::optional<int64_t> at = service<MoonCardManager>().getPreferentialTime(kind().countdownId);
    if (!at) {
        return;
    }
    mLeft = *at - app().gameManager().getClientTime();
    showCountdown();
    mTimer = setTimer(1, [this] { tick(); });
}

// Starting from 2, the ticks show 1 and 0, and the third brings mLeft to -1, which ends the
// countdown and asks for the next refresh time.
void PreferentialTabBase::tick() {
    --mLeft;
    if (mLeft < 0) {
        // Stopped before the request: should the answer arrive during the dispatch, onTimeUpdate
        // starts a new timer, which a later stop would kill.
        stopCountdown();
        app().globalEvents().dispatchEvent(Event::PREFERENTIAL_TIME_SEND);
    }
    showCountdown();
}

void PreferentialTabBase::showCountdown() {
    auto label = getWidget<engine::Label>("labTime");
    // Past zero it reads 0 until the new refresh time comes.
    label->setText(LanguageUtil::getLanguage(201018, TimeUtil::secondChineseTime2(std::max<int64_t>(mLeft, 0))));
    label->setVisible(true);
}

void PreferentialTabBase::stopCountdown() {
    if (mTimer) {
        killTimer(*mTimer);
        // With the id reset, a second call does nothing and getSecondsLeft reports no value.
        mTimer.reset();
    }
}

// The three kinds.

const PreferentialTabBase::Kind& WeekPreferentialTab::kind() const {
    // The flags follow the field order of Kind: new marks and scrolling are on, so the list slides
    // in first and is drawn afterwards.
    static const Kind k{"unpack/preferentialBg1.jpg", MoonCardManager::PreferentialTimeId::Week, 201019, true, true,
                        false, false, false};
    return k;
}
const std::optional<std::vector<OfferRecord>>& WeekPreferentialTab::offers() const {
    return service<MoonCardManager>().getWeekPreferentialInfo();
}
bool WeekPreferentialTab::newFlag() const { return service<MoonCardManager>().getWeekPreferentialInfoNewState(); }
void WeekPreferentialTab::clearNewFlag() { service<MoonCardManager>().setWeekPreferentialInfoNewState(false); }
void WeekPreferentialTab::addAllGlobalEventHandler() {
    // The override has to call the base, which registers onTimeUpdate; without it the tab would
    // get no countdown.
    PreferentialTabBase::addAllGlobalEventHandler();
    addGlobalEventHandler<&WeekPreferentialTab::onRedraw>(Event::WEEK_PREFERENTIAL_BUY_UPDAYE);
}

const PreferentialTabBase::Kind& MoonPreferentialTab::kind() const {
    // Differs from the weekly kind only in background, countdown id and limit text.
    static const Kind k{"unpack/preferentialBg2.jpg", MoonCardManager::PreferentialTimeId::Moon, 201043, true, true,
                        false, false, false};
    return k;
}
const std::optional<std::vector<OfferRecord>>& MoonPreferentialTab::offers() const {
    return service<MoonCardManager>().getMoonPreferentialInfo();
}
bool MoonPreferentialTab::newFlag() const { return service<MoonCardManager>().getMoonPreferentialInfoNewState(); }
void MoonPreferentialTab::clearNewFlag() { service<MoonCardManager>().setMoonPreferentialInfoNewState(false); }
void MoonPreferentialTab::addAllGlobalEventHandler() {
    PreferentialTabBase::addAllGlobalEventHandler();
    addGlobalEventHandler<&MoonPreferentialTab::onRedraw>(Event::MOON_PREFERENTIAL_BUY_UPDAYE);
}

const PreferentialTabBase::Kind& FlashSaleTab::kind() const {
    // Every flag is the reverse of the other two kinds'. With newMarks off, newFlag and
    // clearNewFlag are not called, so the base versions suffice.
    static const Kind k{"unpack/preferentialBg3.jpg", MoonCardManager::PreferentialTimeId::Flash, 201019, false, false,
                        true, true, true};
    return k;
}
const std::optional<std::vector<OfferRecord>>& FlashSaleTab::offers() const {
    return service<MoonCardManager>().getFlashPreferentialInfo();
}
void FlashSaleTab::addAllGlobalEventHandler() {
    PreferentialTabBase::addAllGlobalEventHandler();
    addGlobalEventHandler<&FlashSaleTab::onRedraw>(Event::FLASH_PREFERENTIAL_BUY_UPDAYE);
}
