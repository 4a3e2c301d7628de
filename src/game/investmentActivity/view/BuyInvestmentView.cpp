/*
 * Fills the token dialog for one plan and starts the purchase. Opening stores the plan's tab type,
 * from which draw() chooses the direct gift and the table rows that fill the two reward lists. A
 * click on buy only sends a recharge request with the gift's goods id; the button gives way to the
 * bought label later, when BUY_TOKEN_UPDATE arrives for the same plan.
 */
#include "game/investmentActivity/view/BuyInvestmentView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "engine/ui/ListView.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/RewardRow.h"
#include "game/vip/VipEvents.h"

namespace {

// Works on either plan's list of row pointers. Rewards of the same item in different rows stay
// separate here; draw() hands the result to mergeRewards.
template <class Rows>
std::vector<RewardItem> payAwardsOf(const Rows& rows) {
    std::vector<RewardItem> all;
    for (const auto* row : rows) {
        for (const RewardItem& r : row->getPayAward()) {
            all.push_back(r);
        }
    }
    return all;
}
} // namespace

void BuyInvestmentView::configUI() {
    BaseViewT103::configUI();
    setTitle("investMent");
    mGv1 = getWidget<engine::ListView>("gv1");
    mGv2 = getWidget<engine::ListView>("gv2");
}

void BuyInvestmentView::active(const ViewArgs& args) {
    BaseViewT103::active(args);
    const int* type = args.find<int>(0);
    mType = type ? *type : static_cast<int>(InvestmentActivityConst::TabType::LayBossInvestMent.type);
    draw();
}

// Empties the reward rows and the stored state before the base class closes down, so the getters
// no longer answer for the plan shown last.
bool BuyInvestmentView::deactive() {
    RewardRow::clear(*mGv1);
    RewardRow::clear(*mGv2);
    mType = 0;
    mPayRewardList.clear();
    mAllPayRewardList.clear();
    return BaseViewT103::deactive();
}

void BuyInvestmentView::bindAllEvents() {
    BaseViewT103::bindAllEvents();
    bindEvent<&BuyInvestmentView::onClickBuy>(getWidget("btnBuy"), engine::WidgetEvents::Clicked);
}

void BuyInvestmentView::addAllGlobalEventHandler() {
    BaseViewT103::addAllGlobalEventHandler();
    addGlobalEventHandler<&BuyInvestmentView::onBuyTokenUpdate>(Event::BUY_TOKEN_UPDATE);
}

bool BuyInvestmentView::isTower() const {
    return mType == static_cast<int>(InvestmentActivityConst::TabType::TowerInvestMent.type);
}

// Needs mType set first. The button and label are put back at the start because a purchase during
// an earlier opening leaves the button hidden and the label visible.
void BuyInvestmentView::draw() {
    getWidget("btnBuy")->setVisible(true);
    getWidget("labGetState")->setVisible(false);
    const InvestmentActivityManager& m = service<InvestmentActivityManager>();
    const auto& gifts = isTower() ? m.getTowerBossDirectGift() : m.getLayBossDirectGift();
    std::vector<RewardItem> now;
    // Gifts can be absent or empty; the first list is then blank while the second still shows the
    // table's rewards. Of several gifts only the first is used, as in goodsId().
    if (gifts && !gifts->empty()) {
        now = gifts->front().awardList;
    }
    const std::vector<RewardItem> all =
        isTower() ? payAwardsOf(m.getTowerBossConfigList()) : payAwardsOf(m.getLayBossConfigList());
    auto& props = app().modules().get<PropsManager>();
    mPayRewardList = mergeRewards(now, props);
    mAllPayRewardList = mergeRewards(all, props);
    RewardRow::fill(*mGv1, mPayRewardList, 100, kScrollWidth, kScrollFrom, kCellGap);
    RewardRow::fill(*mGv2, mAllPayRewardList, 115, kScrollWidth, kScrollFrom, kCellGap);
}

// Looked up at each click, so the request follows the gifts the manager holds then, not those seen
// by draw().
std::optional<int64_t> BuyInvestmentView::goodsId() const {
    const auto& gifts = isTower() ? service<InvestmentActivityManager>().getTowerBossDirectGift() : service<InvestmentActivityManager>().getLayBossDirectGift();
    if (!gifts || gifts->empty()) {
        return std::nullopt;
    }
    return gifts->front().goodsId;
}

// The tabs open the dialog only while the token is not held.
void BuyInvestmentView::onClickBuy() {
    if (std::optional<int64_t> goods = goodsId()) {
        app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, *goods);
    }
}

// Only the token of this dialog's plan turns it to bought.
void BuyInvestmentView::onBuyTokenUpdate(const int& tabType) {
    // mType is not compared directly, because a type that is not the tower's is treated as the
    // expedition boss throughout the dialog and must match that plan's event.
    const int own = isTower() ? static_cast<int>(InvestmentActivityConst::TabType::TowerInvestMent.type)
                              : static_cast<int>(InvestmentActivityConst::TabType::LayBossInvestMent.type);
    if (tabType == own) {
        getWidget("btnBuy")->setVisible(false);
        getWidget("labGetState")->setVisible(true);
    }
}
