/*
 * Shows the recharge rewards of the seven-day activity as grid rows whose button either claims the
 * reward or opens a recharge page. readRewards copies the reward list and the recharge total from
 * the manager's record and reloads the grid, and onRowEnter then fills rows from those copies. It
 * runs when the tab is shown and again on SEVEN_DAY_TODAY_CHANGE_UPDATE, while the title picture
 * and the countdown are set only on showing.
 */
#include "game/activity/sevenDayActivity/view/tab/WeaponRechargeTab.h"

#include <fmt/format.h>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/model/VipManager.h"

namespace {
using ActivityConst::AwardStatus;
// The reward records give their state as a plain number, so the scoped enum is cast before the two
// are compared.
constexpr int state(AwardStatus s) { return static_cast<int>(s); }
} // namespace

std::string WeaponRechargeTab::progressText(double total, double need) {
    return fmt::format("（{}/{}）", numberToText(total), numberToText(need));
}

void WeaponRechargeTab::active(const ViewArgs& args) {
    SevenDayRewardGridTab::active(args);
    // Only a new showing jumps to the first row; readRewards makes no such jump when an update
    // arrives.
    mGrid->jumpToItem(0);
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    mCountdown.startEnd(*this, getWidget<engine::RichLabel>("labTime"), vo ? vo->getEndTime() : 0, std::nullopt);
    readRewards();
    const SevenDayActivityRechargeInfoVo* panel = vo ? vo->getActivityRechargeInfo() : nullptr;
    getWidget<engine::Picture>("imgTitleBg")
        ->loadTexture("image/sevenDayActivity/" + (panel ? panel->getTopBg() : std::string()) + ".png");
}

bool WeaponRechargeTab::deactive() {
    mCountdown.stop();
    return SevenDayRewardGridTab::deactive();
}

void WeaponRechargeTab::addAllGlobalEventHandler() {
    SevenDayRewardGridTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&WeaponRechargeTab::readRewards>(Event::SEVEN_DAY_TODAY_CHANGE_UPDATE);
}

void WeaponRechargeTab::readRewards() {
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    const SevenDayActivityRechargeInfoVo* panel = vo ? vo->getActivityRechargeInfo() : nullptr;
    // Without a record the list becomes empty and the total 0, so the grid drops to zero rows
    // instead of keeping those of an earlier read.
    mRewards = panel ? panel->getRechargeVoList() : std::vector<SevenDayActivityRechargeVo>{};
    mTotal = panel ? panel->getTotalRecharge() : 0;
    mGrid->setItemCount(mRewards.size());
    mGrid->reloadData();
}

void WeaponRechargeTab::onRowEnter(size_t index, const engine::Widget::Ptr& row) {
    // With three rewards the indexes 0 to 2 are filled; anything above returns before mRewards is
    // read.
    if (index >= mRewards.size()) {
        return;
    }
    // A copy: an update replaces the list.
    const SevenDayActivityRechargeVo reward = mRewards[index];
    const bool taken = reward.getState() == state(AwardStatus::Finish);
    const bool canGet = reward.getState() == state(AwardStatus::Enable);
    row->setVisible(true);
    std::vector<RewardItem> items;
    for (const auto& item : reward.getAwardList()) {
        items.push_back({item->getTid(), item->getCount()});
    }
    const RewardCellPool::Group& cells =
        fillRowRewards(index, row, items, RewardCellPool::Look{.scale = 0.8, .glow = !taken, .taken = taken, .markTid = 0});
    // Second pass over cells that fillRowRewards has already set up. Both sizes bound the loop, so
    // two cells for three awards fill two and read no further.
    for (size_t i = 0; i < cells.size() && i < reward.getAwardList().size(); ++i) {
        // The item object itself: its count label only above one.
        if (PropsGrid* grid = RewardCellPool::itemOf(*cells[i])) {
            grid->setDataByPropsVo(reward.getAwardList()[i], std::nullopt);
        }
    }

    auto button = row->seek<engine::Button>("btnGet");
    // The button stays for a reward not earned yet, because a click then leads to a recharge page.
    button->setVisible(!taken);
    row->seekByName("imgGetState")->setVisible(taken);
    auto effect = button->seekByName("effectCanGet");
    // Set in both cases, so a row filled earlier for a claimable reward does not keep its effect.
    effect->setParam("effect", std::string(canGet ? kCanGetEffect : ""));
    effect->setVisible(canGet);
    auto desc = button->seek<engine::Picture>("imgDesc");
    desc->loadTexture(canGet ? "sevenDayActivity.descGet.png" : "sevenDayActivity.descGo.png");
    // Has to follow loadTexture, since the size is taken from the picture just loaded.
    desc->sizeToImage();
    auto progress = row->seek<engine::Label>("labDesc");
    progress->setVisible(reward.getState() == state(AwardStatus::NotEnable));
    progress->setText(progressText(mTotal, reward.getNeedCharge()));
    row->seek<engine::Label>("labMoney")->setText(numberToText(reward.getNeedCharge()));

    // Without this, a row filled twice would hold two handlers and one click would act twice. The
    // new handler owns its copy of the reward, so it stays valid after readRewards replaces the
    // list.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    bindEvent(button, engine::WidgetEvents::Clicked,
              [this, reward](const engine::WidgetEvent&) { onRewardClick(reward); });
}

void WeaponRechargeTab::onRewardClick(const SevenDayActivityRechargeVo& reward) {
    if (reward.getState() == state(AwardStatus::Enable)) {
        service<SevenDayActivityManager>().reqGetRechargeAwardById(reward.getId());
        return;
    }
    namespace Fn = ModuleOpenConst::FunctionId;
    const bool allBought = app().modules().get<VipManager>().getIsRechargeAllDailyLuxuryGift();
    // Reached only when the reward is not claimable; no claim is requested on this path.
    app().modules().get<OpenLinkUtil>().open(allBought ? Fn::WeekPreferential : Fn::DailyLuxuryGift);
}
