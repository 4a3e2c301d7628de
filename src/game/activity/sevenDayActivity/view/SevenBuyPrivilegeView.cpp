/*
 * Looks up two charge gifts of the current activity by interId and draws one as a list of reward
 * cells, the other as owned or still for sale. draw runs on activation and again on each activity
 * update. The buy click sends a recharge request and leaves the view open, so a later update can
 * switch it to the owned state.
 */
#include "game/activity/sevenDayActivity/view/SevenBuyPrivilegeView.h"

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/props/model/PropsManager.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipEvents.h"

namespace {
constexpr int kPrivilege = 1;
constexpr int kFree30 = 2;
} // namespace

void SevenBuyPrivilegeView::configUI() {
    View::configUI();
    mListReward = getWidget<engine::ListView>("listReward");
}

void SevenBuyPrivilegeView::active(const ViewArgs& args) {
    View::active(args);
    draw();
}

bool SevenBuyPrivilegeView::deactive() {
    clearRewards();
    return View::deactive();
}

void SevenBuyPrivilegeView::bindAllEvents() {
    View::bindAllEvents();
    bindEvent<&SevenBuyPrivilegeView::onClickBuy>(getWidget("btnBuy"), engine::WidgetEvents::Clicked);
}

void SevenBuyPrivilegeView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    addGlobalEventHandler<&SevenBuyPrivilegeView::draw>(Event::SEVEN_DAY_ACTIVITY_UPDATE);
}

// Hands the reward cells back to their cache while the list items still exist; setting the count
// to zero first would leave no items to search. Items without a holder or a cell are skipped.
void SevenBuyPrivilegeView::clearRewards() {
    for (const auto& item : mListReward->getItems()) {
        if (auto holder = item->seekByName("conItem")) {
            if (PropsGrid* cell = PropsGrid::findItem(*holder)) {
                cell->cache();
            }
        }
    }
    mListReward->setItemCount(0);
}

void SevenBuyPrivilegeView::draw() {
    const SevenDayActivityVo* vo = app().modules().get<SevenDayActivityManager>().getSevenDayActivityInfo();
    // Points into the record's list and is used only within this call. mPrivilege is a copy,
    // because the buy click reads it later.
    const SevenDayGiftRecord* free30 = nullptr;
    if (vo) {
        for (const SevenDayGiftRecord& gift : vo->getChargeGiftInfo()) {
            if (gift.interId == kFree30) {
                free30 = &gift;
            } else if (gift.interId == kPrivilege) {
                mPrivilege = gift;
            }
        }
    }
    // Without this gift the name and the cells already in the list stay as they are.
    if (free30) {
        getWidget<engine::Label>("lblName")->setText(free30->name);
        clearRewards();
        mListReward->setItemCount(free30->awardList.size());
        auto& props = app().modules().get<PropsManager>();
        // One flag for the whole gift: with left() at 0 every reward shows as taken and none
        // glows.
        const bool left = free30->left() > 0;
        for (size_t i = 0; i < free30->awardList.size(); ++i) {
            const RewardItem& reward = free30->awardList[i];
            const auto& item = mListReward->getItem(i);
            PropsGrid& cell = PropsGrid::getItem(item->seekByName("conItem"));
            cell.setDataByPropsBaseVo(props.getPropsBaseVoByTid(reward.tid), reward.count);
            cell.setScale(0.7);
            // The cell's shadow and quality glow are the row's own widgets.
            item->seekByName("imgShadow")->setVisible(true);
            item->seekByName("imgGlow")->setVisible(left);
            item->seekByName("imgTaken")->setVisible(!left);
            item->seekByName("imgMark")->setVisible(reward.tid == free30->doubleTid);
        }
    }
    if (mPrivilege) {
        // Owned means no purchase is left: left() of 1 shows the buy button, 0 shows conOwned
        // instead.
        const bool owned = mPrivilege->left() <= 0;
        getWidget("lblNotOwned")->setVisible(!owned);
        getWidget("btnBuy")->setVisible(!owned);
        getWidget("conOwned")->setVisible(owned);
    }
    getWidget<engine::RichLabel>("rlblLine1")->setText(LanguageUtil::getLanguage(kFirstLine));
    getWidget<engine::RichLabel>("rlblLine2")->setText(LanguageUtil::getLanguage(kSecondLine));
}

void SevenBuyPrivilegeView::onClickBuy() {
    if (!mPrivilege) {
        return;
    }
    // Copied out first, since a redraw set off by the event would replace mPrivilege during the
    // dispatch.
    const int64_t goodsId = mPrivilege->goodsId;
    app().globalEvents().dispatchEvent(Event::REQUEST_RECHARGE_MONEY, goodsId);
}
