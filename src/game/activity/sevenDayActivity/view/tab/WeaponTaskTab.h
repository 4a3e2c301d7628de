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

// The pass task tab: seven day buttons and, for the day chosen, its pass tasks (type 3) with
// their progress, rewards, a claim and a go button; the countdown to the end of the event.
class WeaponTaskTab : public SevenDayRewardGridTab {
public:
    GAME_VIEW(WeaponTaskTab, SevenDayRewardGridTab);
    static constexpr std::string_view kModuleName = "WeaponTaskTab";
    static constexpr const char* UI_FILENAME = "ui/sevenDayActivity/weaponTaskTab.ui";
    static constexpr int kTaskType = 3;

    using SevenDayRewardGridTab::SevenDayRewardGridTab;
    void configUI() override;
    void active(const ViewArgs& args) override;
    bool deactive() override;
    void bindAllEvents() override;
    void addAllGlobalEventHandler() override;

    std::optional<int64_t> getSelectedDay() const { return mSelectedDay; }
    const std::vector<SevenDayTaskRecord>& getShownTasks() const { return mTasks; }
    const SevenDayDayStrip& getDayStrip() const { return mDays; }
    // A row's description.
    static std::string taskText(const SevenDayTaskRecord& task);

protected:
    const char* gridName() const override { return "gvItem"; }
    void onRowEnter(size_t index, const engine::Widget::Ptr& row) override;

private:
    void selectDay(std::optional<int64_t> day);
    void onUpdate();

    SevenDayDayStrip mDays;
    SevenDayCountdown mCountdown;
    // Kept while the tab lives.
    std::optional<int64_t> mSelectedDay;
    std::vector<SevenDayTaskRecord> mTasks;
};
