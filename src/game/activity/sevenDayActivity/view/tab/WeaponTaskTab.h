#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/View.h"
#include "engine/ui/Connection.h"
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayDayStrip.h"
#include "game/common/RewardCellPool.h"

namespace engine {
class GridView;
struct WidgetEvent;
} // namespace engine

// The pass task tab: seven day buttons and, for the day chosen, its pass tasks (type 3) with
// their progress, rewards, a claim and a go button; the countdown to the end of the event.
class WeaponTaskTab : public View {
public:
    GAME_VIEW(WeaponTaskTab, View);
    static constexpr std::string_view kModuleName = "WeaponTaskTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/weaponTaskTab.ui";
    static constexpr int kTaskType = 3;

    using View::View;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void unbindAllEvents() override;
    void addAllGlobalEventHandler() override;
    void clearCache() override;

    std::optional<int64_t> getSelectedDay() const { return mSelectedDay; }
    const std::vector<SevenDayTaskRecord>& getShownTasks() const { return mTasks; }
    const SevenDayDayStrip& getDayStrip() const { return mDays; }
    const RewardCellPool& getRewardPool() const { return mPool; }
    // A row's description.
    static std::string taskText(const SevenDayTaskRecord& task);

private:
    void selectDay(std::optional<int64_t> day);
    void onUpdate();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void releaseAll();

    SevenDayDayStrip mDays;
    RewardCellPool mPool;
    SevenDayCountdown mCountdown;
    std::shared_ptr<engine::GridView> mGrid;
    // Kept while the tab lives.
    std::optional<int64_t> mSelectedDay;
    std::vector<SevenDayTaskRecord> mTasks;
    std::map<size_t, RewardCellPool::Group> mRowCells;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
