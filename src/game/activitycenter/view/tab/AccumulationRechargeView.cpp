/*
 * Builds the list of recharge gifts and keeps it in step with the activity model. Activation and
 * the model's MainViewRefresh event both lead to refreshListView, which releases the old rows and
 * clones new ones from two hidden templates; the slide-in is played on activation alone. A claim
 * click goes back to the model as a GetGift event, while a recharge click asks for the VIP window
 * through a global event. Rows in mItemList may have a running tween and hold grids, so they have
 * to be dropped through releaseRows.
 */
#include "game/activitycenter/view/tab/AccumulationRechargeView.h"

#include <string>

#include "core/common/AppContext.h"
#include "core/common/TweenLite.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "game/activitycenter/model/ActivityCenterManager.h"
#include "game/common/ThingTipIcon.h"
#include "game/event/Event.h"
#include "game/props/model/PropsManager.h"
#include "game/role/model/RoleManager.h"
#include "game/role/model/vo/RoleBaseVo.h"
#include "game/tip/PropsGrid.h"
#include "game/vip/VipConst.h"
#include "game/vip/model/VipManager.h"

namespace {
ActivityCenterManager& model() { return app().modules().get<ActivityCenterManager>(); }
constexpr int64_t kNeedText = 22002;
constexpr int64_t kReachedText = 22003;
constexpr double kAccumulationRechargeViewRedX = 120;
constexpr double kAccumulationRechargeViewRedY = 10;
constexpr const char* kAccumulationRechargeViewItemHolder = "iconArea";

// The widget is used without a null check, so the name has to exist in the row template.
void shown(const engine::Widget::Ptr& row, const char* name, bool on) { row->seekByName(name)->setVisible(on); }
} // namespace

// With 2500 paid and a threshold of 6000 the remaining 3500 is turned into text; with 6000 paid
// the difference is zero and the reached text is returned.
std::string AccumulationRechargeView::needText(int64_t paid, int64_t money) {
    // Whole hundredths until the text: a paid total past the threshold never reads negative.
    return paid < money ? LanguageUtil::getLanguage(kNeedText, hundredthsToText(money - paid))
                        : LanguageUtil::getLanguage(kReachedText);
}

void AccumulationRechargeView::configUI() {
    View::configUI();
    mList = getWidget<engine::ListView>("lvRe");
    getWidget("templateItem")->setVisible(false);
    getWidget("templatePropsItem")->setVisible(false);
}

void AccumulationRechargeView::active(const ViewArgs& args) {
    View::active(args);
    refreshListView(true);
}

// The rows stay in place here and only their slides are stopped; the next activation rebuilds
// them.
bool AccumulationRechargeView::deactive() {
    for (const auto& row : mItemList) {
        TweenLite::killTweenOf(row);
    }
    return View::deactive();
}

void AccumulationRechargeView::clearCache() {
    releaseRows();
    View::clearCache();
}

void AccumulationRechargeView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    model().addEventListener<&AccumulationRechargeView::onRefresh>(ActivityCenterManager::LocalEvent::MainViewRefresh,
                                                                   this);
}

// Goes through liveModules and find instead of model(), because the modules or the manager may
// already be gone when the view is taken down; then there is nothing left to unregister from.
void AccumulationRechargeView::removeAllGlobalEventHandler() {
    if (ModulesDefine* m = liveModules()) {
        if (auto* manager = m->find<ActivityCenterManager>()) {
            manager->removeEventListener<&AccumulationRechargeView::onRefresh>(
                ActivityCenterManager::LocalEvent::MainViewRefresh, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

// Tweens are stopped and the award grids handed back before the rows are let go, since the grids
// are reached through the rows. It also runs at the start of each refresh, so a rebuild during the
// slide leaves no tween moving a discarded row.
void AccumulationRechargeView::releaseRows() {
    for (const auto& row : mItemList) {
        TweenLite::killTweenOf(row);
        if (auto awards = row->seek<engine::ListView>("awardListView")) {
            for (const auto& cell : awards->getItems()) {
                if (PropsGrid* grid = PropsGrid::findItem(*cell->seekByName(kAccumulationRechargeViewItemHolder))) {
                    grid->cache();
                }
            }
        }
    }
    mItemList.clear();
    mList->removeAllItems();
}

void AccumulationRechargeView::refreshListView(bool slide) {
    releaseRows();
    const ActivityCenterManager& m = model();
    const int64_t paid = m.getPayMoney();
    const int career = app().modules().get<RoleManager>().getRoleBaseVo().getCareer();
    const engine::Widget::Ptr templ = getWidget("templateItem");
    const engine::Widget::Ptr itemTempl = getWidget("templatePropsItem");
    PropsManager& props = app().modules().get<PropsManager>();
    for (const ActivityCenterManager::Entry& entry : m.getRewardLst()) {
        const ActivityCenterManager::GiftRow& gift = entry.row;
        engine::Widget::Ptr row = templ->clone();
        row->setVisible(true);
        row->seek<engine::Label>("labTitle")->setText(gift.strName);
        row->seek<engine::Label>("labNeed")->setText(needText(paid, gift.money));
        // The same comparison as in needText, so the recharge button is visible exactly when the
        // label shows an amount still to pay.
        const bool below = paid < gift.money;
        // These are the settings for a gift without a record in the model: no claim button and no
        // claimed marks. A record found below overrides them.
        shown(row, "btnGet", false);
        shown(row, "btnRecharge", below);
        shown(row, "imgGot", false);
        shown(row, "imgMask", false);
        const engine::Widget::Ptr get = row->seekByName("btnGet");
        if (const auto record = m.getGiftDataLst(gift.tid)) {
            // Claiming needs both the paid total and state 1. With 6000 paid of 6000, state 1
            // shows the claim button with its tip icon, while state 0 shows the two claimed marks
            // instead.
            const bool claimable = !below && record->state == 1;
            get->setVisible(claimable);
            if (claimable) {
                ThingTipIcon::show(get, kAccumulationRechargeViewRedX, kAccumulationRechargeViewRedY);
            } else {
                ThingTipIcon::hide(get);
            }
            shown(row, "imgGot", record->state == 0);
            shown(row, "imgMask", record->state == 0);
        }
        // The id is copied into the handler because gift is a reference that lasts for this pass
        // of the loop, while the click comes later.
        bindEvent(get, engine::WidgetEvents::Clicked, [tid = gift.tid](const engine::WidgetEvent&) {
            model().dispatchEvent(ActivityCenterManager::LocalEvent::GetGift, tid);
        });
        bindEvent<&AccumulationRechargeView::onClickRecharge>(row->seekByName("btnRecharge"),
                                                               engine::WidgetEvents::Clicked);
        auto awards = row->seek<engine::ListView>("awardListView");
        for (const ActivityCenterManager::Award& award : gift.reward) {
            // Job 0 marks an award for all careers. For career 2, awards with job 0 or 2 get a
            // cell and one with job 3 is left out.
            if (award.job != 0 && award.job != career) {
                continue;
            }
            engine::Widget::Ptr cell = itemTempl->clone();
            cell->setVisible(true);
            PropsGrid& grid = PropsGrid::getItem(cell->seekByName(kAccumulationRechargeViewItemHolder));
            grid.setIsShowEffect(true);
            grid.setScale(kAwardScale);
            grid.setDataByPropsBaseVo(props.getPropsBaseVoByTid(award.tid), award.num);
            awards->pushBackItem(cell);
        }
        awards->doLayout();
        mList->pushBackItem(row);
        mItemList.push_back(row);
    }
    // The layout has to come before the slide, which reads each row's laid-out x as its target.
    mList->doLayout();
    if (!slide) {
        return;
    }
    for (size_t i = 0; i < mItemList.size(); ++i) {
        const engine::Widget::Ptr& row = mItemList[i];
        const double x = row->getPosition().x;
        // The row starts half its width left of zero and travels back to x. Delays grow by the
        // row's index: row 3 waits 0.15 and arrives at 0.35. A width of 600 gives a start at -300.
        row->setPosition(-row->getSize().width / 2, row->getPosition().y);
        TweenOptions o;
        o.delay = static_cast<double>(i) * kSlideStep;
        o.x = x;
        TweenLite::to(row, kSlideSeconds, std::move(o));
    }
}

// Opens the VIP window on the daily gift tab while that deal can be bought, otherwise on the moon
// card tab.
void AccumulationRechargeView::onClickRecharge() {
    TabRequest request;
    request.tabType = app().modules().get<VipManager>().getDailyDealIsCanBuy() ? VipConst::TabType::DailyLuxuryGift.type
                                                                              : VipConst::TabType::MoonCard.type;
    app().globalEvents().dispatchEvent(Event::OPEN_VIP_VIEW, std::optional<TabRequest>(request));
}
