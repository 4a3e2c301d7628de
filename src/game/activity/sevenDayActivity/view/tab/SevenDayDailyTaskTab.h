#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityRecords.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayCountdown.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayDayStrip.h"
#include "game/activity/sevenDayActivity/view/tab/SevenDayRewardGridTab.h"

// The daily task tab: seven day buttons, and for the day chosen its login reward, its
// recharge reward and its tasks, each claimed or leading to the feature where it is done; the
// box of progress awards and the countdown to the end of the event.
class SevenDayDailyTaskTab : public SevenDayRewardGridTab {
public:
    GAME_VIEW(SevenDayDailyTaskTab, SevenDayRewardGridTab);
    static constexpr std::string_view kModuleName = "SevenDayDailyTaskTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/dailyTaskTab.ui";
    static constexpr int64_t kTimePrefixText = 202005;
    static constexpr int64_t kBoxEffect = 17101;

    using SevenDayRewardGridTab::SevenDayRewardGridTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    std::optional<int64_t> getSelectedDay() const { return mSelectedDay; }
    const std::vector<SevenDayTaskRecord>& getShownTasks() const { return mTasks; }
    const SevenDayDayStrip& getDayStrip() const { return mDays; }
    const SevenDayCountdown& getCountdown() const { return mCountdown; }
    bool hasBoxEffect() const { return mBoxEffect != nullptr; }
    // The recharge reward's description.
    static std::string rechargeText(const SevenDayTaskRecord& task);
    // A task row's description.
    static std::string taskText(const SevenDayTaskRecord& task);

protected:
    const char* gridName() const override { return "gvItem"; }
    void onRowEnter(size_t index, const engine::Widget::Ptr& row) override;

private:
    void selectDay(std::optional<int64_t> day);
    void onUpdate();
    void updateRedPoints();
    void drawLogin();
    void drawRecharge();
    void releaseAreas();
    void claim(int64_t taskId);
    void go(int64_t functionId);

    SevenDayDayStrip mDays;
    SevenDayCountdown mCountdown;
    std::optional<int64_t> mSelectedDay;
    std::optional<SevenDayTaskRecord> mLogin;
    std::optional<SevenDayTaskRecord> mRecharge;
    std::vector<SevenDayTaskRecord> mTasks;
    RewardCellPool::Group mLoginCells;
    RewardCellPool::Group mRechargeCells;
    std::shared_ptr<engine::Widget> mBoxEffect;
};
