/*
 * Shows the recharge tiers as tabs and derives everything on screen from the selected tier's
 * record, its claimed flag and today's amount. initView() picks a tier through autoTier() and
 * hands it to setTab(), which stores it in mSelected and redraws tabs, button and reward grid; the
 * grid then asks onItemEnter() for its cells. Manager events lead back into initView() with force,
 * or to the red points alone. mSelected is 0 while nothing is selected, and tierVo() turns that or
 * a missing record into null, which the drawing code has to handle.
 */
#include "game/activity/view/DayFirstRechargeView.h"

#include <algorithm>
#include <string>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "game/activity/model/TodayMoneyManager.h"
#include "game/activity/view/RewardCell.h"
#include "game/message/Message.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/OpenLinkUtil.h"

namespace {
using Type = TodayMoneyManager::RechargeType;

std::string tabName(int64_t tier) { return "dayBtn_" + std::to_string(tier); }
// The second number is the look: 1 for a plain tab, 2 for the selected one, so tier 2 when
// selected loads "everyDayRecharge.Tab2_2.png".
std::string caption(int64_t tier, int n) {
    return "everyDayRecharge.Tab" + std::to_string(tier) + "_" + std::to_string(n) + ".png";
}
} // namespace

// A claim outranks the amounts, and the bound is inclusive: with need 30, today 30 is Reachable
// and 29 is Short.
DayFirstRechargeView::TierState DayFirstRechargeView::tierState(bool claimed, int64_t need, int64_t today) {
    if (claimed) {
        return TierState::Claimed;
    }
    return today >= need ? TierState::Reachable : TierState::Short;
}

// An unclaimed tier 1 wins even over a selected tier 2. With both claimed, selected 2 stays 2 and
// selected 0 becomes 1, so the result is never 0 for the selections this view makes.
int64_t DayFirstRechargeView::autoTier(bool claimed1, bool claimed2, int64_t selected) {
    if (!claimed1) {
        return 1;
    }
    if (!claimed2) {
        return 2;
    }
    return selected != 0 ? selected : 1;
}

DayFirstRechargeView::ButtonLook DayFirstRechargeView::buttonLook(TierState state) {
    switch (state) {
    case TierState::Claimed:
        return {"everyDayRecharge.hasGetBtn.png", "everyDayRecharge.hasGetTxt.png"};
    case TierState::Reachable:
        return {"component2.Btn_31.png", "everyDayRecharge.GetTxt.png"};
    default:
        return {"component2.Btn_31.png", "everyDayRecharge.GoTxt.png"};
    }
}

// Tiers count from 1 and the list from 0, so tier 2 is element 1. The lower bound is tested before
// the cast to size_t, which makes tier 0 null. The pointer leads into the manager's list, so
// callers fetch it anew instead of keeping it.
const TodayMoneyVo* DayFirstRechargeView::tierVo(int64_t tier) const {
    const auto& tiers = service<TodayMoneyManager>().getAwardList(Type::DayFirst);
    return tier >= 1 && size_t(tier) <= tiers.size() ? &tiers[size_t(tier - 1)] : nullptr;
}

void DayFirstRechargeView::configUI() {
    for (int64_t tier = 1; tier <= kCount; ++tier) {
        auto tab = getWidget(tabName(tier));
        tab->setParam("scale_disabled", int64_t{1});
        tab->seek<engine::Picture>("imgBg")->loadTexture("everyDayRecharge.TabBg1.png");
        tab->seek<engine::Picture>("imgCaption")->loadTexture(caption(tier, 1));
        tab->seek<engine::Label>("lblText")->setText(LanguageUtil::getLanguage(kTabText));
        tab->seekByName("imgGot")->setVisible(false);
    }
    getWidget("rechargeBtn")->setParam("scale_disabled", int64_t{1});
    mGv = getWidget<engine::GridView>("gvList");
    // The resting position has to be read before a slide moves the grid; slideIn() and stopSlide()
    // both work from it.
    mListX = mGv->getPositionX();
}

void DayFirstRechargeView::bindAllEvents() {
    View::bindAllEvents();
    for (int64_t tier = 1; tier <= kCount; ++tier) {
        // The tier is captured by value, since the loop variable is gone by the time of a click.
        // Without force, a click on the selected tab does nothing.
        bindEvent(getWidget(tabName(tier)), engine::WidgetEvents::Clicked,
                  [this, tier](const engine::WidgetEvent&) { setTab(tier, false); });
    }
    bindEvent<&DayFirstRechargeView::onRechargeClick>(getWidget("rechargeBtn"), engine::WidgetEvents::Clicked);
    bindEvent(getWidget("clostBtn"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) { close(); });
    RewardCell::bindGrid(*mGv, mEnter, mLeave,
                         [this](size_t index, const engine::Widget::Ptr& cell) { onItemEnter(index, cell); });
}

void DayFirstRechargeView::addAllGlobalEventHandler() {
    View::addAllGlobalEventHandler();
    auto& m = service<TodayMoneyManager>();
    m.addEventListener<&DayFirstRechargeView::onFilled>(TodayMoneyManager::LocalEvent::UPDATE_GET_SUCCESS, this);
    m.addEventListener<&DayFirstRechargeView::onFilled>(TodayMoneyManager::LocalEvent::UDPATE_TODAYMONEY_INFO, this);
    m.addEventListener<&DayFirstRechargeView::onRedPoint>(TodayMoneyManager::LocalEvent::UPDATE_RED_POINT, this);
}

// The context, its modules or the manager may already be gone at shutdown, so each is tested
// before the listeners are removed; the base's removal runs regardless.
void DayFirstRechargeView::removeAllGlobalEventHandler() {
    AppContext* ctx = AppContext::currentOrNull();
    if (ModulesDefine* m = ctx ? ctx->modulesOrNull() : nullptr) {
        if (auto* money = m->find<TodayMoneyManager>()) {
            money->removeEventListener<&DayFirstRechargeView::onFilled>(
                TodayMoneyManager::LocalEvent::UPDATE_GET_SUCCESS, this);
            money->removeEventListener<&DayFirstRechargeView::onFilled>(
                TodayMoneyManager::LocalEvent::UDPATE_TODAYMONEY_INFO, this);
            money->removeEventListener<&DayFirstRechargeView::onRedPoint>(
                TodayMoneyManager::LocalEvent::UPDATE_RED_POINT, this);
        }
    }
    View::removeAllGlobalEventHandler();
}

void DayFirstRechargeView::active(const ViewArgs& args) {
    View::active(args);
    // No force is needed after a hide: deactive() has set mSelected to 0 and autoTier() gives a
    // real tier, so setTab() does not return early.
    initView(false);
}

bool DayFirstRechargeView::deactive() {
    mSelected = 0;
    // A slide cut short would leave the grid off its place, so the resting x is passed along.
    RewardCell::stopSlide(mGv, mListX);
    return View::deactive();
}

// Force matters here because the tier often stays the same while its claimed flag or the amounts
// have changed.
void DayFirstRechargeView::onFilled() { initView(true); }

void DayFirstRechargeView::onRedPoint() { updateRedPoint(); }

void DayFirstRechargeView::initView(bool force) {
    // A tab without a record shows nothing to pick.
    for (int64_t tier = 1; tier <= kCount; ++tier) {
        getWidget(tabName(tier))->setVisible(tierVo(tier) != nullptr);
    }
    auto claimed = [this](int64_t tier) {
        const TodayMoneyVo* vo = tierVo(tier);
        // A tier without a record counts as not claimed, so autoTier() may still choose it; the
        // update methods then meet a null record.
        return vo && service<TodayMoneyManager>().getIsGotById(vo->getId());
    };
    setTab(autoTier(claimed(1), claimed(2), mSelected), force);
    updateRedPoint();
    // The flag starts true and is not set again, so the slide plays at the first showing of this
    // object and not on later refreshes.
    if (mSlideIn) {
        RewardCell::slideIn(mGv, mListX);
        mSlideIn = false;
    }
}

void DayFirstRechargeView::setTab(int64_t tier, bool force) {
    if (tier == mSelected && !force) {
        return;
    }
    // Must be stored before the two updates at the end, which read mSelected rather than take the
    // tier as an argument.
    mSelected = tier;
    // Every tab is redrawn, not just the new one, so the tab selected before loses its highlight.
    for (int64_t t = 1; t <= kCount; ++t) {
        auto tab = getWidget(tabName(t));
        const TodayMoneyVo* vo = tierVo(t);
        tab->seekByName("imgGot")->setVisible(vo && service<TodayMoneyManager>().getIsGotById(vo->getId()));
        const bool selected = t == tier;
        tab->seek<engine::Picture>("imgBg")->loadTexture(selected ? "everyDayRecharge.TabBg2.png"
                                                                  : "everyDayRecharge.TabBg1.png");
        tab->seek<engine::Picture>("imgCaption")->loadTexture(caption(t, selected ? 2 : 1));
    }
    updateBtnRecharge();
    updateAward();
}

void DayFirstRechargeView::updateBtnRecharge() {
    const TodayMoneyVo* vo = tierVo(mSelected);
    auto btn = getWidget<engine::Button>("rechargeBtn");
    auto hint = getWidget("conHint");
    auto reached = getWidget("imgReached");
    // Without a record the hint and the mark are hidden, and the button keeps the textures it had.
    if (!vo) {
        hint->setVisible(false);
        reached->setVisible(false);
        return;
    }
    auto& m = service<TodayMoneyManager>();
    const int64_t today = m.getTodayMoney();
    // Need 30 with 12 recharged leaves 18; with 45 recharged the difference is -15 and is held at
    // 0.
    const int64_t missing = std::max<int64_t>(0, vo->getNeedMoney() - today);
    const bool claimed = m.getIsGotById(vo->getId());
    hint->seek<engine::Picture>("imgHint")->loadTexture(today > 0 ? "everyDayRecharge.Text1.png"
                                                                  : "everyDayRecharge.Text3.png");
    hint->seek<engine::Label>("lblMissing")->setText(std::to_string(missing));
    const ButtonLook look = buttonLook(tierState(claimed, vo->getNeedMoney(), today));
    btn->loadTextures(look.background);
    auto label = btn->seek<engine::Picture>("imgCaption");
    label->loadTexture(look.caption);
    // The captions are separate pictures, so the widget takes the size of the one just loaded.
    label->sizeToImage();
    // Missing is 0 exactly when today has reached the need, so this mark shows in the Reachable
    // state alone. The hint below covers the other case and also goes away once the amount is
    // reached.
    reached->setVisible(missing == 0 && !claimed);
    hint->setVisible(missing > 0);
}

void DayFirstRechargeView::updateAward() {
    const TodayMoneyVo* vo = tierVo(mSelected);
    // Set before reloadData(), because onItemEnter() reads mClaimed while it fills the cells.
    mClaimed = vo && service<TodayMoneyManager>().getIsGotById(vo->getId());
    mGv->setItemCount(vo ? vo->getAwardList().size() : 0);
    mGv->reloadData();
    // A newly chosen tier starts at its first reward instead of the scroll position left by the
    // previous one.
    mGv->jumpToLeft();
}

void DayFirstRechargeView::onItemEnter(size_t index, const engine::Widget::Ptr& cell) {
    const TodayMoneyVo* vo = tierVo(mSelected);
    // An index past the current award list, or a tier without a record, gives the cell's content
    // back instead of reading out of range.
    if (!vo || index >= vo->getAwardList().size()) {
        RewardCell::release(cell);
        return;
    }
    RewardCell::show(cell, vo->getAwardList()[index], mClaimed);
}

void DayFirstRechargeView::updateRedPoint() {
    auto& m = service<TodayMoneyManager>();
    for (int64_t tier = 1; tier <= kCount; ++tier) {
        const TodayMoneyVo* vo = tierVo(tier);
        // Uses the same tierState() rule as the button, so a red point means that tier can be
        // claimed now.
        const bool red = vo && tierState(m.getIsGotById(vo->getId()), vo->getNeedMoney(), m.getTodayMoney()) ==
                                   TierState::Reachable;
        getWidget(tabName(tier))->seekByName("imgRed")->setVisible(red);
    }
}

void DayFirstRechargeView::onRechargeClick() {
    const TodayMoneyVo* vo = tierVo(mSelected);
    if (!vo) {
        return;
    }
    auto& m = service<TodayMoneyManager>();
    // The state is worked out afresh at the click rather than taken from the look last drawn,
    // which may be older.
    switch (tierState(m.getIsGotById(vo->getId()), vo->getNeedMoney(), m.getTodayMoney())) {
    case TierState::Claimed:
        app().modules().get<Message>().show(LanguageUtil::getLanguage(kClaimedText));
        break;
    case TierState::Reachable:
        // The view changes nothing itself here; it redraws when the manager's events reach
        // onFilled().
        m.reqGetTodayMoneyAwardById(vo->getId());
        break;
    case TierState::Short:
        close();
        app().modules().get<OpenLinkUtil>().open(ModuleOpenConst::FunctionId::DailyLuxuryGift);
        break;
    }
}
