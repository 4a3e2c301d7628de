#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/base/view/ListenSwitch.h"
#include "game/boss/devilSquare/model/DevilSquareManager.h"
#include "game/boss/model/BossManager.h"

namespace engine {
class Label;
class ProgressBar;
} // namespace engine
class View;
class SubTaskVo;
class TaskVo;
struct BossHurtRecord;

// What the wild lands' in-scene windows show alike: ranking lines, anger, the activity task.
namespace DevilSquareViewUtil {

inline constexpr const char* kTaskInProgress = "任务正在进行中";

// Seconds from the server clock to the end time; negative once past.
int64_t timeLeft(int64_t endTime);
// The stages of the final boss, which show the boss rewards and no task.
bool isBossStage(int state);
// "3.name" for a rank of 5 or less, ">5.name" above (the default rank 999 included).
std::string rankName(int64_t rank, std::string_view name);
// The hurt in short units with one decimal: 9999, 12.3万, 2.5亿.
std::string hurtText(int64_t hurt);
// The bar's share in percent of the maximum, computed in double; the bar alone holds it to
// its range, texts show the value as received.
double percentOf(int64_t value, int64_t max);
void setBar(engine::ProgressBar& bar, double percent, bool animate);
// The lucky value of a window with the lucky bar: "barLucky", the text "txtLucky" ("幸运值 N"),
// the glowing strip "wtEffect" grown to the share and the spark "effectPro" at its end.
void showLucky(const View& view, bool animate);
// The activity's anger as "600/1200" and its bar.
void showAnger(engine::Label& text, engine::ProgressBar& bar, bool animate);

// The scene's boss states as the side panels follow them: `OnList` on a new detail list, `OnAnger`
// on the activity's anger, `OnMyAnger` on the player's share.
template <auto OnList, auto OnAnger, auto OnMyAnger, class V>
void followBossStates(bool on, V* view) {
    if (auto* m = AppContext::current().modules().find<DevilSquareManager>()) {
        using LE = DevilSquareManager::LocalEvent;
        ListenSwitch::follow<OnList>(*m, on, LE::DETAIL_BOSS_STATE_LIST_CHANGE, view);
        ListenSwitch::follow<OnAnger>(*m, on, LE::ANGER_CHANGE, view);
        ListenSwitch::follow<OnMyAnger>(*m, on, LE::MY_ANGER_CHANGE, view);
    }
}

// The trigger boss's ranking as the ranking panels follow it: `OnBossHurt` on a new list and on
// a new trigger boss, `OnMyHurt` on a new own row.
template <auto OnBossHurt, auto OnMyHurt, class V>
void followHurt(bool on, V* view) {
    ModulesDefine& modules = AppContext::current().modules();
    if (auto* m = modules.find<DevilSquareManager>()) {
        ListenSwitch::follow<OnBossHurt>(*m, on, DevilSquareManager::LocalEvent::BOSS_HURT_CHANGE, view);
        ListenSwitch::follow<OnMyHurt>(*m, on, DevilSquareManager::LocalEvent::MY_HURT_CHANGE, view);
    }
    if (auto* b = modules.find<BossManager>()) {
        ListenSwitch::follow<OnBossHurt>(*b, on, BossManager::LocalEvent::BOSS_TRIGGER_CHANGE, view);
    }
}

// The trigger boss's hurt list: its length (0 without a boss or a list) and its record at a
// grid index, or null.
size_t triggerHurtCount();
const BossHurtRecord* triggerHurtAt(int index);

// The wild-lands task with its first two goals, each may be missing.
struct DevilTaskGoals {
    const TaskVo* task = nullptr;
    const SubTaskVo* first = nullptr;
    const SubTaskVo* second = nullptr;
};
DevilTaskGoals getDevilTaskGoals();
// A goal's text and target count from its task's content entry ("" and 0 without one).
std::string goalText(const TaskVo& task, const SubTaskVo& goal);
int64_t goalTarget(const TaskVo& task, const SubTaskVo& goal);

// The first wild-lands task the task service lists, or null.
const TaskVo* getDevilTask();
bool isDevilTask(const TaskVo& task);
// Calls `redraw` for each wild-lands task among the changed ones.
void eachDevilTask(const std::vector<TaskVo>& tasks, const std::function<void()>& redraw);
// A finished task is carried on, one in progress says so; any other does nothing.
void clickDevilTask();

} // namespace DevilSquareViewUtil
