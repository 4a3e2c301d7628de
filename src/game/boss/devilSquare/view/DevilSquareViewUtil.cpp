/*
 * Turns the wild lands' luck, anger, hurt list and task data into texts, percentages and widget
 * settings for its views. The functions keep no state: each call reads the managers anew. Both
 * gauges go through percentOf and then setBar, the hurt functions share triggerHurts, and the task
 * functions build on getDevilTask. Missing data comes back as null, zero or empty text.
 */
#include "game/boss/devilSquare/view/DevilSquareViewUtil.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/framework/View.h"
#include "core/global/GameManager.h"
#include "core/global/GlobalEventSet.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/StringUtil.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/model/BossManager.h"
#include "game/boss/BossConst.h"
#include "game/message/Message.h"
#include "game/task/TaskEvents.h"
#include "game/task/model/TaskManager.h"

namespace DevilSquareViewUtil {

namespace {
using TaskConst::TaskSubType;
using TaskConst::TaskType;

// Pixel measures for showLucky. At 50 percent the strip is 127 wide and the spark stands at -65 +
// 127.5 = 62.5.
constexpr double kLuckyStripWidth = 254;
constexpr double kSparkFrom = -65;
constexpr double kSparkSpan = 255;
} // namespace

// Bar, strip and spark are all driven by the same percentage, so they move together. Only the
// strip's width and the spark's x change; height and y keep their layout values.
void showLucky(const View& view, bool animate) {
    const int64_t lucky = app().modules().get<DevilSquareManager>().getLucky();
    const double p = percentOf(lucky, BossConst::DEVILSQUARE_LUCKY_MAX);
    setBar(*view.getWidget<engine::ProgressBar>("barLucky"), p, animate);
    view.getWidget<engine::Label>("txtLucky")->setText("幸运值 " + std::to_string(lucky));
    auto strip = view.getWidget("wtEffect");
    strip->setSize({kLuckyStripWidth * p / 100, strip->getSize().height});
    auto spark = view.getWidget("effectPro");
    spark->setPosition(kSparkFrom + kSparkSpan * p / 100, spark->getPositionY());
}

// Negative once the end has passed. Callers either clamp it or test for a value above zero.
int64_t timeLeft(int64_t endTime) { return endTime - app().gameManager().getClientTime(); }

// True for the boss stage both while it is open and after its entry has closed; the two minion
// states and Closed give false.
bool isBossStage(int state) {
    using S = BossConst::DevilSquareActivityState;
    return state == int(S::Boss) || state == int(S::BossClosed);
}

// Ranks up to 5 are written out and later ones share one label: rank 5 gives "5." before the name,
// rank 6 gives ">5.".
std::string rankName(int64_t rank, std::string_view name) {
    std::string text = rank <= 5 ? std::to_string(rank) : std::string(">5");
    text += '.';
    text += name;
    return text;
}

std::string hurtText(int64_t hurt) { return ExtendString::convertNumberUnit(double(hurt), 0.1); }

// Converts before dividing, so 30 of 120 is 25 and not an integer zero. A maximum of zero or less
// gives 0 instead of a division by zero. The result is not limited to 100; setBar does that for
// bars.
double percentOf(int64_t value, int64_t max) { return max > 0 ? double(value) / double(max) * 100.0 : 0.0; }

// The two paths use different units: the animated one needs a value on the bar's own scale, the
// direct one a percentage. For 25 percent and a bar maximum of 200 the target value is 50.
void setBar(engine::ProgressBar& bar, double percent, bool animate) {
    const double held = std::clamp(percent, 0.0, 100.0);
    bar.setAnimationEnabled(animate);
    if (animate) {
        bar.setTargetValue(held / 100.0 * bar.getMaxValue());
    } else {
        bar.setPercent(held);
    }
}

// The text shows the anger as it is, even above the maximum, while the bar stops at full.
void showAnger(engine::Label& text, engine::ProgressBar& bar, bool animate) {
    const int64_t anger = app().modules().get<DevilSquareManager>().getAnger();
    text.setText(std::to_string(anger) + "/" + std::to_string(BossConst::DEVILSQUARE_ANGER_MAX));
    setBar(bar, percentOf(anger, BossConst::DEVILSQUARE_ANGER_MAX), animate);
}

namespace {
const std::vector<BossHurtRecord>* triggerHurts() {
    return app().modules().get<DevilSquareManager>().getBossHurtList(
        app().modules().get<BossManager>().getBossTidForTrigger());
}
} // namespace

size_t triggerHurtCount() {
    const auto* list = triggerHurts();
    return list ? list->size() : 0;
}

// The sign is tested before the cast, because a negative index would turn into a huge unsigned
// one. The pointer leads into the manager's list, so use it at once and do not keep it.
const BossHurtRecord* triggerHurtAt(int index) {
    const auto* list = triggerHurts();
    return list && index >= 0 && size_t(index) < list->size() ? &(*list)[size_t(index)] : nullptr;
}

// Without a task the result keeps its defaults. A task with one sub-task sets first and leaves
// second null, so test each before use.
DevilTaskGoals getDevilTaskGoals() {
    DevilTaskGoals goals;
    goals.task = getDevilTask();
    if (goals.task) {
        const auto& subs = goals.task->getSubTaskList();
        goals.first = subs.empty() ? nullptr : &subs[0];
        goals.second = subs.size() > 1 ? &subs[1] : nullptr;
    }
    return goals;
}

std::string goalText(const TaskVo& task, const SubTaskVo& goal) {
    const TaskContentVo* content = task.getContent(goal.getTaskIndex());
    return content ? content->task_name : std::string();
}

int64_t goalTarget(const TaskVo& task, const SubTaskVo& goal) {
    const TaskContentVo* content = task.getContent(goal.getTaskIndex());
    return content ? content->value : 0;
}

// Uses find, so a missing TaskManager gives null like a missing task does. If several tasks match,
// only the first counts.
const TaskVo* getDevilTask() {
    auto* tasks = app().modules().find<TaskManager>();
    if (!tasks) {
        return nullptr;
    }
    const auto list =
        tasks->getTaskListByTypeAndSubtype(TaskType::DevilActivity, TaskSubType::DevilActivity_DevilSquare);
    return list.empty() ? nullptr : list.front();
}

bool isDevilTask(const TaskVo& task) {
    return task.getTaskType() == TaskType::DevilActivity && task.getSubType() == TaskSubType::DevilActivity_DevilSquare;
}

// Calls redraw once for each matching task, so two matches redraw twice and none leaves the view
// alone.
void eachDevilTask(const std::vector<TaskVo>& tasks, const std::function<void()>& redraw) {
    for (const TaskVo& task : tasks) {
        if (isDevilTask(task)) {
            redraw();
        }
    }
}

// A finished task is passed on by event with its id, and one in the Revice state only shows a
// message. In other states, or without a task, the click does nothing.
void clickDevilTask() {
    const TaskVo* task = getDevilTask();
    if (!task) {
        return;
    }
    if (task->getState() == TaskConst::TaskState::Finish) {
        app().globalEvents().dispatchEvent(Event::DO_TASK, Event::DoTaskRecord{task->getTaskId()});
    } else if (task->getState() == TaskConst::TaskState::Revice) {
        app().modules().get<Message>().show(kTaskInProgress);
    }
}

} // namespace DevilSquareViewUtil
