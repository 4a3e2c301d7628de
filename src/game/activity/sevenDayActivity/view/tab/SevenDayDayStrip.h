#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Widget.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"

class View;
namespace engine {
class Button;
class ListView;
} // namespace engine

// The seven day buttons of the two task tabs, copies of a hidden template button in a list:
// each labelled with its day, styled open, selected or locked by the event day, with a red
// point while a task of its day can be claimed. A day after the event day is refused with a
// toast.
class SevenDayDayStrip {
public:
    static constexpr int kDays = 7;
    static constexpr int64_t kDayText = 201032;
    static constexpr int64_t kNotBegunText = 201033;

    // Hides the template and builds the seven buttons (once per tab instance).
    void build(const engine::Widget::Ptr& templateButton, const std::shared_ptr<engine::ListView>& list);
    // Binds each button's tap to the handler with its day (the bindings are the view's).
    void bind(View& view, std::function<void(int64_t day)> onDay);

    // The day to show: the given one, or the event day; none, after a toast, for a day that has
    // not begun. The buttons take their looks from the day shown.
    std::optional<int64_t> select(std::optional<int64_t> day);
    void updateRedPoints();

    const std::vector<std::shared_ptr<engine::Button>>& getButtons() const { return mButtons; }

private:
    std::vector<std::shared_ptr<engine::Button>> mButtons;
};

// A day's tasks in the grid's order: those to claim, then those not done, then those taken,
// each part in list order; a task of any other state is left out.
std::vector<SevenDayTaskRecord> orderTasksForGrid(const std::vector<SevenDayTaskRecord>& tasks);
// A task's rewards as item and count.
std::vector<RewardItem> taskRewards(const SevenDayTaskRecord& task);
// The looks of a task button: go (to the feature) or claim.
void setGoLook(engine::Button& button, bool go);
