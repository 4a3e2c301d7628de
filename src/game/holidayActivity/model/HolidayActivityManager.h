#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/holidayActivity/model/vo/CustomGiftVo.h"
#include "game/holidayActivity/model/vo/HolidayActivityVo.h"

// The holiday event as the server last reported it: the running activities with the theme,
// the custom gift pack's rows, and the row and slot the choice dialog was last asked for.
// Every info replaces its part whole. The event raises no red points.
class HolidayActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "HolidayActivityManager";
    struct LocalEvent {
        static constexpr EventName<> ACTIVITY_INFO_UPDATE{"ACTIVITY_INFO_UPDATE"};
        static constexpr EventName<> CUSTOM_GIDT_INFO_UPDATE{"CUSTOM_GIDT_INFO_UPDATE"};
    };
    // The row and slot the choice dialog opens for; slot 0 means none chosen.
    struct Selection {
        int64_t rowId = 0;
        int slot = 0;
    };

    using Model::Model;

    // A later record of the same activity replaces the earlier.
    template <class Records>
    void setHoliDayActivityInfo(const Records& activityList, int64_t themeActivityId) {
        std::map<int64_t, HolidayActivityVo> map;
        for (const auto& r : activityList) {
            HolidayActivityVo vo;
            vo.parseData(r);
            map.insert_or_assign(vo.getActivityId(), vo);
        }
        replaceActivities(std::move(map), themeActivityId);
    }
    template <class Records>
    void setDiyAwardActivityInfo(int64_t endTime, const Records& awardList) {
        std::vector<CustomGiftVo> rows;
        for (const auto& r : awardList) {
            rows.emplace_back().parseData(r, endTime);
        }
        replaceRows(std::move(rows));
    }

    // None before the first holiday info.
    const std::optional<std::map<int64_t, HolidayActivityVo>>& getHoliDayActivityInfo() const { return mActivities; }
    std::optional<int64_t> getThemeActivityId() const { return mThemeId; }
    // The tab to open by default: the first tab whose activity runs, else the first tab.
    int64_t getFirstShowTabType() const;
    std::optional<int64_t> getStartTimeByActivityId(int64_t id) const;
    std::optional<int64_t> getEndTimeByActivityId(int64_t id) const;
    // Listed means open: the clock is not consulted.
    bool getIsActivityOpenByActivityId(int64_t id) const;

    // None before the first custom gift info.
    const std::optional<std::vector<CustomGiftVo>>& getDiyAwardActivityInfo() const { return mRows; }
    const CustomGiftVo* getDiyAwardActivityInfoById(int64_t id) const;

    void setSelectedChooseGiftIdAndPos(int64_t id, int pos) { mSelection = Selection{id, pos}; }
    const std::optional<Selection>& getSelectedChooseGiftIdAndPos() const { return mSelection; }

    void resetData();
    void reset() override { resetData(); }
    // No tab of the event carries a red point.
    bool getThingTipStateByType(int64_t /*tabType*/) const { return false; }

private:
    void replaceActivities(std::map<int64_t, HolidayActivityVo> map, int64_t themeId);
    void replaceRows(std::vector<CustomGiftVo> rows);

    std::optional<int64_t> mThemeId;
    std::optional<std::map<int64_t, HolidayActivityVo>> mActivities;
    std::optional<std::vector<CustomGiftVo>> mRows;
    std::optional<Selection> mSelection;
};
