/*
 * Shows the tasks of one selected day: the first login task and the first recharge task get areas
 * of their own, and tasks of other types fill the grid. selectDay is the centre: it settles the
 * day, splits the record's task list and redraws both areas and the grid. Activity updates run it
 * again for the same day, while progress updates refresh only the badges and the box effect.
 * Clicks send a claim event or open a link and change no task here. Area cells come from mPool and
 * go back to it before each refill and on closing.
 */
#include "game/activity/sevenDayActivity/view/tab/SevenDayDailyTaskTab.h"

#include <fmt/format.h>

#include "core/common/AppContext.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Picture.h"
#include "engine/ui/RichLabel.h"
#include "game/activity/sevenDayActivity/SevenDayActivityEvents.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityConst.h"
#include "game/activity/sevenDayActivity/model/SevenDayActivityManager.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayTabEffect.h"
#include "game/common/ThingTipIcon.h"
#include "game/moduleOpen/OpenLinkUtil.h"

namespace {
namespace Get = SevenDayActivityConst::GiftGetState;
constexpr int kLoginType = 1;
constexpr int kRechargeType = 2;
// Horizontal glow scale for the two area buttons; grid rows pass no width and keep their own
// scale.
constexpr double kAreaGlowWidth = 1.28;

// Depends on claimed alone, so rewards of an unreached task look the same as claimable ones; the
// button tells them apart.
RewardCellPool::Look look(bool claimed) {
    return RewardCellPool::Look{.scale = 0.7, .glow = !claimed, .taken = claimed, .markTid = 0};
}

std::string grey(const std::string& text) { return "<font color='#a7a5a6'>" + text + "</font>"; }
// Turns green on reaching the maximum: 5 of 5 is green, 4 of 5 is red.
std::string progressColour(const SevenDayTaskRecord& t) { return t.count >= t.maxCount ? "#74fd54" : "#ff5f5f"; }

void showGlow(engine::Button& button, bool on, std::optional<double> width = std::nullopt) {
    if (auto glow = button.seekByName("imgGlow")) {
        if (width) {
            glow->setScaleX(*width);
        }
        glow->setVisible(on);
    }
}
} // namespace

// Built by formatting: GCC 12 misreads the bounds of chained concatenations at -O3.
std::string SevenDayDailyTaskTab::rechargeText(const SevenDayTaskRecord& t) {
    // Amounts are in hundredths: a count of 600 with a maximum of 1000 stands for 6 of 10.
    // Brackets and maximum are grey, and only the count takes the progress colour.
    return fmt::format("{}{}<font color='{}'>{}</font>{}", t.name, grey("("), progressColour(t),
                       hundredthsToText(t.count), grey(fmt::format("/{})", hundredthsToText(t.maxCount))));
}

// Counts are plain numbers here, not hundredths, and the task name is grey too.
std::string SevenDayDailyTaskTab::taskText(const SevenDayTaskRecord& t) {
    return fmt::format("  {}<font color='{}'>{}</font>{}", grey(fmt::format("{}  (", t.name)), progressColour(t),
                       numberToText(t.count), grey(fmt::format("/{})", numberToText(t.maxCount))));
}

void SevenDayDailyTaskTab::configUI() {
    SevenDayRewardGridTab::configUI();
    mDays.build(getWidget("tab"), getWidget<engine::ListView>("lvTabType"));
}

void SevenDayDailyTaskTab::active(const ViewArgs& args) {
    SevenDayRewardGridTab::active(args);
    // Reset before selectDay, which leaves these fields untouched when there is no day to show;
    // onUpdate then has no day to redraw.
    mSelectedDay.reset();
    mLogin.reset();
    mRecharge.reset();
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    const SevenDayActivityTaskVo* panel = vo ? vo->getActivityTaskInfo() : nullptr;
    getWidget<engine::Picture>("imgTitleBg")
        ->loadTexture("image/sevenDayActivity/" + (panel ? panel->getTopBgRes() : std::string()) + ".png");
    selectDay(std::nullopt);
    // With no record the end time is 0, so any positive clock time leaves nothing to count: the
    // label reads zero and the timer stops at once.
    mCountdown.startEnd(*this, getWidget<engine::RichLabel>("labTime"), vo ? vo->getEndTime() : 0, kTimePrefixText);
    updateRedPoints();
}

bool SevenDayDailyTaskTab::deactive() {
    mSelectedDay.reset();
    mLogin.reset();
    mRecharge.reset();
    showSevenDayEffect(mBoxEffect, kBoxEffect, getWidget("btnBox"), false);
    mCountdown.stop();
    releaseAreas();
    return SevenDayRewardGridTab::deactive();
}

void SevenDayDailyTaskTab::bindAllEvents() {
    SevenDayRewardGridTab::bindAllEvents();
    mDays.bind(*this, [this](int64_t day) { selectDay(day); });
    bindEvent(getWidget("btnBox"), engine::WidgetEvents::Clicked,
              [](const engine::WidgetEvent&) { app().globalEvents().dispatchEvent(Event::OPEN_SEVEN_DAY_AWARD_VIEW); });
    bindEvent(getWidget("btnLoginGet"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        // Reads mLogin at click time, so the handler bound once serves whichever day is shown.
        if (mLogin) {
            claim(mLogin->taskId);
        }
    });
    bindEvent(getWidget("btnRecharge"), engine::WidgetEvents::Clicked, [this](const engine::WidgetEvent&) {
        if (!mRecharge) {
            return;
        }
        // Decided by amount, as in drawRecharge, so that the click does what the button shows.
        if (mRecharge->count >= mRecharge->maxCount) {
            claim(mRecharge->taskId);
        } else {
            go(mRecharge->goToLabel);
        }
    });
}

void SevenDayDailyTaskTab::addAllGlobalEventHandler() {
    SevenDayRewardGridTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&SevenDayDailyTaskTab::onUpdate>(Event::SEVEN_DAY_ACTIVITY_UPDATE);
    addGlobalEventHandler<&SevenDayDailyTaskTab::updateRedPoints>(Event::SEVEN_DAY_ACTIVITY_PROGRESS_UPDATE);
}

void SevenDayDailyTaskTab::onUpdate() {
    if (!mSelectedDay) {
        return;
    }
    selectDay(mSelectedDay);
    updateRedPoints();
}

void SevenDayDailyTaskTab::selectDay(std::optional<int64_t> day) {
    // The answer of select counts, not the wish passed in, which may be empty. Without an answer
    // the day, the areas and the grid stay as they are.
    const std::optional<int64_t> shown = mDays.select(day);
    if (!shown) {
        return;
    }
    mSelectedDay = shown;
    mLogin.reset();
    mRecharge.reset();
    std::vector<SevenDayTaskRecord> ordinary;
    if (const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo()) {
        for (const SevenDayTaskRecord& task : vo->getTaskList()) {
            if (task.day != *shown) {
                continue;
            }
            if (task.type == kLoginType) {
                // The first login task of the day is kept; a second one is dropped and does not
                // move to the grid. Recharge tasks follow the same rule.
                if (!mLogin) {
                    mLogin = task;
                }
            } else if (task.type == kRechargeType) {
                if (!mRecharge) {
                    mRecharge = task;
                }
            } else {
                ordinary.push_back(task);
            }
        }
    }
    drawLogin();
    drawRecharge();
    // Replaced before the count is set and the grid reloads, because onRowEnter reads mTasks by
    // index.
    mTasks = orderTasksForGrid(ordinary);
    mGrid->setItemCount(mTasks.size());
    mGrid->reloadData();
}

void SevenDayDailyTaskTab::drawLogin() {
    // Returned before the check, so that a day without a login task holds no cells from the day
    // before.
    mPool.takeBack(mLoginCells);
    if (!mLogin) {
        return;
    }
    const bool claimed = mLogin->state == Get::get;
    mPool.fill(mLoginCells, *getWidget<engine::ListView>("lvLoginReward"), taskRewards(*mLogin),
               look(claimed));
    auto button = getWidget<engine::Button>("btnLoginGet");
    showGlow(*button, mLogin->state == Get::canGet, kAreaGlowWidth);
    button->setVisible(!claimed);
    getWidget("imgLoginGot")->setVisible(claimed);
}

void SevenDayDailyTaskTab::drawRecharge() {
    mPool.takeBack(mRechargeCells);
    if (!mRecharge) {
        return;
    }
    const bool claimed = mRecharge->state == Get::get;
    mPool.fill(mRechargeCells, *getWidget<engine::ListView>("lvRechargeReward"), taskRewards(*mRecharge),
               look(claimed));
    auto button = getWidget<engine::Button>("btnRecharge");
    // Reached amounts claim even before the state turns.
    setGoLook(*button, mRecharge->count < mRecharge->maxCount);
    getWidget<engine::RichLabel>("rlblRechargeDes")->setText(rechargeText(*mRecharge));
    // The glow follows the state, not the amount: a full count whose state is not yet canGet
    // claims without glowing.
    showGlow(*button, mRecharge->state == Get::canGet, kAreaGlowWidth);
    button->setVisible(!claimed);
    getWidget("imgRechargeGot")->setVisible(claimed);
}

void SevenDayDailyTaskTab::onRowEnter(size_t index, const engine::Widget::Ptr& row) {
    if (index >= mTasks.size()) {
        return;
    }
    // A copy: an update replaces the list's records.
    const SevenDayTaskRecord task = mTasks[index];
    row->setVisible(true);
    row->seek<engine::RichLabel>("labCount")->setText(taskText(task));
    auto button = row->seek<engine::Button>("btnGo");
    const bool claimed = task.state == Get::get;
    // Grid tasks go by state alone, in look and in click: anything but notGet claims. A claimed
    // task would fall under that too, but its button is hidden.
    setGoLook(*button, task.state == Get::notGet);
    button->setVisible(!claimed);
    showGlow(*button, task.state == Get::canGet);
    row->seekByName("imgGetState")->setVisible(claimed);
    fillRowRewards(index, row, taskRewards(task), look(claimed));
    // Bound anew for the task the row now shows.
    unbindEvent(button, engine::WidgetEvents::Clicked);
    // Captures the task by value, since the click comes after this call has returned and mTasks
    // may have been replaced by then.
    bindEvent(button, engine::WidgetEvents::Clicked, [this, task](const engine::WidgetEvent&) {
        if (task.state == Get::notGet) {
            go(task.goToLabel);
        } else {
            claim(task.taskId);
        }
    });
}

void SevenDayDailyTaskTab::releaseAreas() {
    mPool.takeBack(mLoginCells);
    mPool.takeBack(mRechargeCells);
}

void SevenDayDailyTaskTab::updateRedPoints() {
    mDays.updateRedPoints();
    const bool ready = service<SevenDayActivityManager>().getProgressGiftRedPoint();
    auto box = getWidget("btnBox");
    if (ready) {
        // Placed from the box's own width: at 100 wide the badge goes to 88, 12.
        const auto size = box->getSize();
        ThingTipIcon::show(box, size.width - 12, 12);
    } else {
        ThingTipIcon::hide(box);
    }
    // Called in both cases, so the effect follows the same flag as the badge.
    showSevenDayEffect(mBoxEffect, kBoxEffect, box, ready);
}

// Only sends the request; the task looks unclaimed until an activity update redraws the day.
void SevenDayDailyTaskTab::claim(int64_t taskId) {
    app().globalEvents().dispatchEvent(Event::GET_SEVEN_DAY_TASK_GIFT, taskId);
}

void SevenDayDailyTaskTab::go(int64_t functionId) { app().modules().get<OpenLinkUtil>().open(functionId); }
