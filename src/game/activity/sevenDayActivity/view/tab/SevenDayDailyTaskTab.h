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
class ListView;
struct WidgetEvent;
} // namespace engine

// The daily task tab: seven day buttons, and for the day chosen its login reward, its
// recharge reward and its tasks, each claimed or leading to the feature where it is done; the
// box of progress awards and the countdown to the end of the event.
class SevenDayDailyTaskTab : public View {
public:
    GAME_VIEW(SevenDayDailyTaskTab, View);
    static constexpr std::string_view kModuleName = "SevenDayDailyTaskTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/dailyTaskTab.ui";
    static constexpr int64_t kTimePrefixText = 202005;
    static constexpr int64_t kBoxEffect = 17101;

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
    const SevenDayCountdown& getCountdown() const { return mCountdown; }
    bool hasBoxEffect() const { return mBoxEffect != nullptr; }
    // The recharge reward's description.
    static std::string rechargeText(const SevenDayTaskRecord& task);
    // A task row's description.
    static std::string taskText(const SevenDayTaskRecord& task);

private:
    void selectDay(std::optional<int64_t> day);
    void onUpdate();
    void updateRedPoints();
    void drawLogin();
    void drawRecharge();
    void onItemEnter(const engine::WidgetEvent& e);
    void onItemLeave(const engine::WidgetEvent& e);
    void releaseAll();
    void claim(int64_t taskId);
    void go(int64_t functionId);

    SevenDayDayStrip mDays;
    RewardCellPool mPool;
    SevenDayCountdown mCountdown;
    std::shared_ptr<engine::GridView> mGrid;
    std::optional<int64_t> mSelectedDay;
    std::optional<SevenDayTaskRecord> mLogin;
    std::optional<SevenDayTaskRecord> mRecharge;
    std::vector<SevenDayTaskRecord> mTasks;
    RewardCellPool::Group mLoginCells;
    RewardCellPool::Group mRechargeCells;
    std::map<size_t, RewardCellPool::Group> mRowCells;
    std::shared_ptr<engine::Widget> mBoxEffect;
    engine::ScopedConnection mEnter;
    engine::ScopedConnection mLeave;
};
