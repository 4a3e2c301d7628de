/*
 * Lists the tasks of one chosen day and lets each row claim its rewards or go to where the task is
 * done. Showing the tab, choosing a day and an activity update all meet in selectDay, which
 * settles the day with the day strip, filters and orders the manager's tasks into mTasks and
 * reloads the grid. onRowEnter then fills rows from mTasks. A claim leaves as a global event, and
 * the update event brings the changed list back in.
 */
#include "game/activity/sevenDayActivity/view/tab/WeaponTaskTab.h"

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
#include "game/moduleOpen/OpenLinkUtil.h"

namespace {
namespace Get = SevenDayActivityConst::GiftGetState;
// Horizontal scale of the claim button's glow, 8 percent wider than the picture itself.
constexpr double kClaimGlowWidth = 1.08;
} // namespace

// The count is green once it reaches the maximum and red below it: 3 of 5 is red, while 5 of 5 or
// more is green.
std::string WeaponTaskTab::taskText(const SevenDayTaskRecord& t) {
    return "  <font color='#d6c2a6'>" + t.name + "  (</font>" +
           (t.count >= t.maxCount ? "<font color='#74fd54'>" : "<font color='#ff5f5f'>") + numberToText(t.count) +
           "</font><font color='#d6c2a6'>/" + numberToText(t.maxCount) + ")</font>";
}

void WeaponTaskTab::configUI() {
    SevenDayRewardGridTab::configUI();
    mDays.build(getWidget("tab"), getWidget<engine::ListView>("lvTabType"));
}

void WeaponTaskTab::active(const ViewArgs& args) {
    SevenDayRewardGridTab::active(args);
    // selectDay may return before it refills the list. Emptying it here makes onRowEnter skip rows
    // of an earlier showing in that case.
    mTasks.clear();
    mGrid->jumpToItem(0);
    const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo();
    const SevenDayActivityTaskVo* panel = vo ? vo->getActivityTaskInfo() : nullptr;
    getWidget<engine::Picture>("imgTitleBg")
        ->loadTexture("image/sevenDayActivity/" + (panel ? panel->getTopBgRes() : std::string()) + ".png");
    mCountdown.startEnd(*this, getWidget<engine::RichLabel>("labTime"), vo ? vo->getEndTime() : 0, std::nullopt);
    // Empty on the first showing, which leaves the choice to the day strip; later showings ask for
    // the day chosen last.
    selectDay(mSelectedDay);
}

bool WeaponTaskTab::deactive() {
    mCountdown.stop();
    return SevenDayRewardGridTab::deactive();
}

void WeaponTaskTab::bindAllEvents() {
    SevenDayRewardGridTab::bindAllEvents();
    mDays.bind(*this, [this](int64_t day) { selectDay(day); });
}

void WeaponTaskTab::addAllGlobalEventHandler() {
    SevenDayRewardGridTab::addAllGlobalEventHandler();
    addGlobalEventHandler<&WeaponTaskTab::onUpdate>(Event::SEVEN_DAY_ACTIVITY_UPDATE);
}

void WeaponTaskTab::onUpdate() {
    // Selecting the same day again rereads its tasks, so new counts and states reach the rows.
    selectDay(mSelectedDay);
    mDays.updateRedPoints();
}

void WeaponTaskTab::selectDay(std::optional<int64_t> day) {
    // The strip answers with the day it really selected, which may differ from the one asked for.
    // With no answer, the remembered day and the list stay as they are.
    const std::optional<int64_t> shown = mDays.select(day);
    if (!shown) {
        return;
    }
    mSelectedDay = shown;
    std::vector<SevenDayTaskRecord> tasks;
    if (const SevenDayActivityVo* vo = service<SevenDayActivityManager>().getSevenDayActivityInfo()) {
        for (const SevenDayTaskRecord& task : vo->getTaskList()) {
            if (task.day == *shown && task.type == kTaskType) {
                tasks.push_back(task);
            }
        }
    }
    // The row index is the position in this ordered list, so the order has to be settled before
    // the grid reloads.
    mTasks = orderTasksForGrid(tasks);
    mGrid->setItemCount(mTasks.size());
    mGrid->reloadData();
}

void WeaponTaskTab::onRowEnter(size_t index, const engine::Widget::Ptr& row) {
    if (index >= mTasks.size()) {
        return;
    }
    // A copy: an update replaces the list's records.
    const SevenDayTaskRecord task = mTasks[index];
    row->setVisible(true);
    row->seek<engine::RichLabel>("labCount")->setText(taskText(task));
    auto get = row->seek<engine::Button>("btnGet");
    auto go = row->seek<engine::Button>("btnGo");
    // Each of the three states shows one of three widgets: claim button, go button or the taken
    // mark.
    get->setVisible(task.state == Get::canGet);
    go->setVisible(task.state == Get::notGet);
    row->seekByName("imgGetState")->setVisible(task.state == Get::get);
    auto glow = get->seekByName("imgGlow");
    glow->setScaleX(kClaimGlowWidth);
    glow->setVisible(task.state == Get::canGet);
    go->seekByName("imgGlow")->setVisible(false);
    const bool taken = task.state == Get::get;
    const RewardCellPool::Group& cells = fillRowRewards(
        index, row, taskRewards(task), RewardCellPool::Look{.scale = 0.8, .glow = !taken, .taken = taken, .markTid = 0});
    // Done after fillRowRewards, which supplies the cells whose taken marks are resized here.
    for (const auto& cell : cells) {
        cell->seekByName("imgBlackBg")->setSize({68, 68});
        cell->seekByName("imgGou")->setSize({55, 45});
    }
    // Bound anew for the task the row now shows.
    unbindEvent(get, engine::WidgetEvents::Clicked);
    unbindEvent(go, engine::WidgetEvents::Clicked);
    // The handlers capture only the id or the link label by value, so they do not depend on the
    // task record after this call.
    bindEvent(get, engine::WidgetEvents::Clicked, [id = task.taskId](const engine::WidgetEvent&) {
        app().globalEvents().dispatchEvent(Event::GET_SEVEN_DAY_TASK_GIFT, id);
    });
    bindEvent(go, engine::WidgetEvents::Clicked, [label = task.goToLabel](const engine::WidgetEvent&) {
        app().modules().get<OpenLinkUtil>().open(label);
    });
}
