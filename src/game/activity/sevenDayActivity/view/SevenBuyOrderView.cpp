/*
 * Builds two reward rows from the order record of the current activity: one from the first order
 * gift, one from the special gifts of the stages. draw runs on activation and also stores the
 * goods id that the buy click sends as a recharge request. An order update does not redraw; it
 * only swaps the button for the bought label.
 */
#include "game/activity/sevenDayActivity/view/SevenBuyOrderView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ListView.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/RewardRow.h"
#include "game/vip/VipEvents.h"

void SevenBuyOrderView::configUI() {
    BaseViewT103::configUI();
    setTitle("sevenOrder");
    mListNow = getWidget<engine::ListView>("listNow");
    mListTotal = getWidget<engine::ListView>("listTotal");
}

void SevenBuyOrderView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    draw();
}

bool SevenBuyOrderView::deactive() {
    RewardRow::clear(*mListNow);
    RewardRow::clear(*mListTotal);
    mNowRewards.clear();
    mTotalRewards.clear();
    mGoodsId.reset();
    return BaseViewT103::deactive();
}

void SevenBuyOrderView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&SevenBuyOrderView::onClickBuy>(getWidget("btnBuy"), engine::WidgetEvents::Clicked);
}

void SevenBuyOrderView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    addGlobalEventHandler<&SevenBuyOrderView::onOrderUpdate>(Event::SEVEN_DAY_ACTIVITY_ORDER_UPDATE);
}

void SevenBuyOrderView::draw() {
    getWidget("btnBuy")->setVisible(true);
    getWidget("lblBought")->setVisible(false);
    const SevenDayActivityVo* vo = app().modules().get<SevenDayActivityManager>().getSevenDayActivityInfo();
    const SevenDayActivityOrderVo* order = vo ? vo->getActivityOrderInfo() : nullptr;
    std::vector<RewardItem> now;
    std::vector<RewardItem> total;
    // Reset first, so that a missing record or an empty order gift list leaves no goods id and the
    // buy click does nothing.
    mGoodsId.reset();
    if (order) {
        if (!order->getOrderGift().empty()) {
            const SevenDayOrderBuyRecord& buy = order->getOrderGift().front();
            mGoodsId = buy.goodsId;
            now = buy.awardList;
        }
        // Takes all stages, reached or not. An item given by three stages is three entries here,
        // before mergeRewards.
        for (const SevenDayOrderStageRecord& stage : order->getGiftList()) {
            for (const SevenDayKv& kv : stage.specialGift) {
                total.push_back({kv.key, kv.value});
            }
        }
    }
    auto& props = app().modules().get<PropsManager>();
    mNowRewards = mergeRewards(now, props);
    mTotalRewards = mergeRewards(total, props);
    RewardRow::fill(*mListNow, mNowRewards, 100, kScrollWidth, kScrollFrom, kCellGap);
    RewardRow::fill(*mListTotal, mTotalRewards, 115, kScrollWidth, kScrollFrom, kCellGap);
}

void SevenBuyOrderView::onClickBuy() {
    if (!mGoodsId) {
        return;
    }
    // deactive resets mGoodsId, so the request has to go out before close.
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, *mGoodsId);
    close();
}

void SevenBuyOrderView::onOrderUpdate(const std::optional<int>& previous, const int& now) {
    // A first value without a previous one is no purchase: empty to 1 changes nothing, 0 to 1
    // shows the bought label.
    if (previous && *previous != now) {
        getWidget("btnBuy")->setVisible(false);
        getWidget("lblBought")->setVisible(true);
    }
}
