/*
 * Fills a grid of gift packs from the manager's event info and turns a tap on a pack into a global
 * event, with the differences between the two concrete tabs read from settings(). draw rebuilds
 * mGifts, keeps the privilege apart, sorts by price and reloads the grid; onRowEnter then fills a
 * cell from mGifts by its index and binds its button to onTap. Rows with a used-up free gift
 * register in mRefreshCells, and one shared countdown writes its text to all of them until the
 * last one leaves or the tab is deactivated.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayGiftTabBase.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UI.h"
#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayTabEffect.h"
#include "game/vip/VipEvents.h"

namespace {

// These two helpers use the found widget without a check, so the cell layout must contain every
// name passed to them.
void setShown(const engine::Widget::Ptr& cell, const char* name, bool shown) { cell->seekByName(name)->setVisible(shown); }
void setText(const engine::Widget::Ptr& cell, const char* name, const std::string& text) {
    cell->seek<engine::Label>(name)->setText(text);
}
void sevenDayGiftTabBaseShowGlow(engine::Button& button, bool on) {
    auto glow = button.seekByName("imgGlow");
    glow->setVisible(on);
    if (on) {
        glow->setScaleX(SevenDayGiftTabBase::kFreeGlowWidth);
    }
}
} // namespace

const SevenDayGiftTabBase::Settings& SevenDayAffordableGiftTab::settings() const {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid for callers.
    static const Settings kSettings{.privilegeArea = true,
                                    .free30States = true,
                                    .promptBeforePaid = true,
                                    .boxButton = true,
                                    .countdownPrefix = 202005,
                                    .emptyGridOnClose = true};
    return kSettings;
}

const SevenDayGiftTabBase::Settings& SevenDayOrderGiftTab::settings() const {
    // With free30States and promptBeforePaid off, onTap sends every gift with a non-zero price
    // straight to the recharge request, and a kFree30 gift keeps the common look.
    static const Settings kSettings{.privilegeArea = false,
                                    .free30States = false,
                                    .promptBeforePaid = false,
                                    .boxButton = false,
                                    .countdownPrefix = std::nullopt,
                                    .emptyGridOnClose = false};
    return kSettings;
}

void SevenDayGiftTabBase::active(const ViewArgs& args) {
    SevenDayRewardGridTab::active(args);
    // This comes before draw, which hands the same label to the end countdown; hiding it
    // afterwards would cover whatever the countdown had put up.
    getWidget("labTime")->setVisible(false);
    draw();
    updateBoxEffect();
}

bool SevenDayGiftTabBase::deactive() {
    mCountdown.stop();
    mRefresh.stop();
    // Once the set is empty, a row leaving later erases nothing, so onRowLeave does not touch the
    // countdown already stopped here.
    mRefreshCells.clear();
    if (settings().privilegeArea) {
        showSevenDayEffect(mPrivilegeEffect, kPrivilegeEffect, getWidget("conPrivilege"), false);
    }
    if (settings().boxButton) {
        showSevenDayEffect(mBoxEffect, kBoxEffect, getWidget("btnBox"), false);
    }
    return SevenDayRewardGridTab::deactive();
}

void SevenDayGiftTabBase::close() {
    if (settings().emptyGridOnClose) {
        mGrid->setItemCount(0);
    }
    View::close();
}

void SevenDayGiftTabBase::bindAllEvents() {
    SevenDayRewardGridTab::bindAllEvents();
    if (settings().privilegeArea) {
        bindEvent(getWidget("btnPrivilege"), engine::WidgetEvents::Clicked,
                  [](const engine::WidgetEvent&) { app().game().ui().open("SevenBuyPrivilegeView"); });
    }
    if (settings().boxButton) {
        bindEvent(getWidget("btnBox"), engine::WidgetEvents::Clicked, [](const engine::WidgetEvent&) {
            app().globalEvents().dispatchEvent(Event::OPEN_SEVEN_DAY_AWARD_VIEW);
        });
    }
}

void SevenDayGiftTabBase::addAllGlobalEventHandler() {
    SevenDayRewardGridTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&SevenDayGiftTabBase::draw>(Event::SEVEN_DAY_ACTIVITY_UPDATE);
    if (settings().boxButton) {
        // Progress affects only the box effect here, so this event is handled without rebuilding
        // the gifts or reloading the grid.
        addGlobalEventHandler<&SevenDayGiftTabBase::updateBoxEffect>(Event::SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE);
    }
}

void SevenDayGiftTabBase::draw() {
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    mGifts.clear();
    if (vo) {
        for (const SevenDayGiftRecord& gift : vo->getChargeGiftInfo()) {
            // The privilege is taken out whatever the settings are, so it is not a grid row even
            // in the tab that has no privilege area.
            if (gift.interId == kPrivilege) {
                // A later list without it keeps the one seen.
                mPrivilege = gift;
            } else {
                mGifts.push_back(gift);
            }
        }
    }
    if (settings().privilegeArea) {
        drawPrivilege();
    }
    const SevenDayActivityGiftVo* panel = vo ? vo->getActivityGiftInfo() : nullptr;
    getWidget<engine::Picture>("imgTitleBg")
        ->loadTexture("image/sevenDayActivity/" + (panel ? panel->getTopBgRes() : std::string()) + ".png");
    mCountdown.startEnd(*this, getWidget<engine::RichLabel>("labTime"), vo ? vo->getEndTime() : 0,
                        settings().countdownPrefix);
    // Rows look up mGifts by index, so the order must be final before the grid reloads. Equal
    // prices keep their order from the event info: prices 600, 0 (A), 100, 0 (B) become A, B, 100,
    // 600, with free gifts in front.
    std::stable_sort(mGifts.begin(), mGifts.end(),
                     [](const SevenDayGiftRecord& a, const SevenDayGiftRecord& b) { return a.rmb < b.rmb; });
    mGrid->setItemCount(mGifts.size());
    mGrid->reloadData();
    updateBoxEffect();
}

void SevenDayGiftTabBase::drawPrivilege() {
    // Until a privilege has been seen in some gift list, the label and the effect are left as they
    // are.
    if (!mPrivilege) {
        return;
    }
    auto state = getWidget<engine::Label>("lblPrivilegeState");
    // Ownership is read from the purchases left: none left means it is owned, which also turns the
    // effect off.
    const bool owned = mPrivilege->left() <= 0;
    state->setText(LanguageUtil::getLanguage(owned ? kOwnedText : kNotOwnedText));
    Color::setLabelColor(*state, owned ? "#74fd54" : "#ff5f5f");
    showSevenDayEffect(mPrivilegeEffect, kPrivilegeEffect, getWidget("conPrivilege"), !owned);
}

void SevenDayGiftTabBase::updateBoxEffect() {
    if (settings().boxButton) {
        showSevenDayEffect(mBoxEffect, kBoxEffect, getWidget("btnBox"), service<SevenDayActivityManager>().getProgressGiftRedPoint());
    }
}

void SevenDayGiftTabBase::onRowEnter(size_t index, const engine::Widget::Ptr& cell) {
    // The index is checked against the current list, so a row beyond its end is left unfilled.
    if (index >= mGifts.size()) {
        return;
    }
    // A copy: an update replaces the list's records.
    const SevenDayGiftRecord gift = mGifts[index];
    const int64_t left = gift.left();
    auto button = cell->seek<engine::Button>("btnBuy");
    auto label = button->seek<engine::Label>("lblBtn");
    // The common look.
    setText(cell, "lblName", gift.name);
    setText(cell, "lblLimit", LanguageUtil::getLanguage(kLimitText, left));
    setShown(cell, "lblLimit", true);
    setShown(cell, "lblDes", false);
    setShown(cell, "lblRefresh", false);
    sevenDayGiftTabBaseShowGlow(*button, false);
    label->setText(hundredthsToText(gift.rmb) + LanguageUtil::getLanguage(kUnitText));
    if (gift.rmb == 0) {
        setText(cell, "lblState", "");
        label->setText(LanguageUtil::getLanguage(kFreeText));
        sevenDayGiftTabBaseShowGlow(*button, true);
        setShown(cell, "lblLimit", false);
    } else {
        setText(cell, "lblState", LanguageUtil::getLanguage(kSoldOutText));
    }
    // For a count of 0 or more exactly one of the two is visible: the state text at 0, the button
    // above it.
    setShown(cell, "lblState", left == 0);
    button->setVisible(left > 0);
    // The gift state c overrides the common look. At 1 the button is shown as free and glowing
    // even when left is 0. At 0 the description takes the place of the limit. At any other value
    // the limit shows, so c = 2 with left = 0 gives the sold-out text, the limit and no button.
    if (settings().free30States && gift.interId == kFree30) {
        const int c = service<SevenDayActivityManager>().getSevenDayActivityInfo() ? service<SevenDayActivityManager>().getSevenDayActivityInfo()->getCompGiftState() : 0;
        setShown(cell, "lblState", false);
        setShown(cell, "lblLimit", false);
        if (c == 1) {
            button->setVisible(true);
            label->setText(LanguageUtil::getLanguage(kFreeText));
            sevenDayGiftTabBaseShowGlow(*button, true);
            setShown(cell, "lblLimit", true);
        } else {
            button->setVisible(left > 0);
            setShown(cell, "lblState", left == 0);
            setShown(cell, "lblLimit", c != 0);
            setShown(cell, "lblDes", c == 0);
        }
    }
    if (gift.rmb == 0 && left == 0) {
        setShown(cell, "lblLimit", false);
        setShown(cell, "lblRefresh", true);
        // The row is registered before the countdown starts, so even a first callback made at once
        // would find it. Several such rows share the one countdown.
        mRefreshCells.insert(index);
        startRefresh();
    }
    fillRowRewards(index, cell, gift.awardList,
                   RewardCellPool::Look{.scale = 0.7, .glow = left > 0, .taken = left <= 0, .markTid = gift.doubleTid});
    // Bound anew for the gift the cell now shows.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    // The handler holds its own copy of the gift, so a tap acts on the record that was drawn even
    // after draw has rebuilt mGifts. Without the unbinding above, handlers for earlier gifts would
    // stay on the button.
    bindEvent(button, engine::WidgetEvents::Clicked, [this, gift](const engine::WidgetEvent&) { onTap(gift); });
}

void SevenDayGiftTabBase::onRowLeave(size_t index) {
    // erase returns 0 for a row that was not counting down, so only the last registered row to
    // leave stops the countdown. With rows 0 and 3 registered, it keeps running when 3 leaves and
    // stops when 0 does.
    if (mRefreshCells.erase(index) && mRefreshCells.empty()) {
        mRefresh.stop();
    }
}

void SevenDayGiftTabBase::startRefresh() {
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    mRefresh.startPlain(*this, vo ? vo->getTomorrowRefreshTime() : 0, [this](int64_t left) { showRefresh(left); });
}

void SevenDayGiftTabBase::showRefresh(int64_t left) {
    // A time already past is shown as zero: -5 becomes 0 before formatting.
    const std::string text = LanguageUtil::getLanguage(kRefreshText, TimeUtil::secondChineseTime2(std::max<int64_t>(left, 0)));
    for (size_t index : mRefreshCells) {
        // A registered index may have no cell at this moment; it is skipped and stays in the set.
        if (auto cell = mGrid->getCell(index)) {
            setText(cell, "lblRefresh", text);
        }
    }
}

// The order of the checks decides the outcome. A price of 0 claims the free gift whatever the
// settings. In SevenDayAffordableGiftTab, c = 0, which is also used when there is no event info,
// leads every other gift to the prompt, kFree30 included. At c = 1, kFree30 is claimed free while
// the other priced gifts go on to the recharge request.
void SevenDayGiftTabBase::onTap(const SevenDayGiftRecord& gift) {
    auto& events = app().globalEvents();
    if (gift.rmb == 0) {
        events.dispatchEvent(Event::GET_SEVEN_DAY_FREE_GIFT);
        return;
    }
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    const int c = vo ? vo->getCompGiftState() : 0;
    if (settings().promptBeforePaid && c == 0) {
        events.dispatchEvent(Event::OPEN_SEVEN_PROMPT_VIEW, gift);
        return;
    }
    if (settings().free30States && c == 1 && gift.interId == kFree30) {
        events.dispatchEvent(Event::GET_SEVEN_DAY_TASK_THIRTH_FREE_GIFT);
        return;
    }
    events.dispatchEvent(Event::REQUEST_RECHARGE_MONEY, gift.goodsId);
}
