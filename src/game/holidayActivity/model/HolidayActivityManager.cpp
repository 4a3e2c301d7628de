/*
 * Keeps the holiday event's latest state and answers lookups on it. Each server info replaces its
 * part whole and then raises that part's local event, so listeners read finished data. Before the
 * first info the parts are empty optionals, and the lookups answer with none, false or null.
 */
#include "game/holidayActivity/model/HolidayActivityManager.h"

#include "game/holidayActivity/consts/HolidayActivityConst.h"

void HolidayActivityManager::replaceActivities(std::map<int64_t, HolidayActivityVo> map, int64_t themeId) {
    mActivities = std::move(map);
    mThemeId = themeId;
    // Raised last, so listeners see the new activities and the new theme together.
    dispatchEvent(LocalEvent::ACTIVITY_INFO_UPDATE);
}

void HolidayActivityManager::replaceRows(std::vector<CustomGiftVo> rows) {
    // Frees the old rows: pointers from `getDiyAwardActivityInfoById` do not outlive this.
    mRows = std::move(rows);
    dispatchEvent(LocalEvent::CUSTOM_GIDT_INFO_UPDATE);
}

// The first tab whose activity is listed; with none listed the first tab, so that the window
// never opens without a tab while the pack runs beside an activity the client does not know.
int64_t HolidayActivityManager::getFirstShowTabType() const {
    const auto& tabs = HolidayActivityConst::getTabShowList();
    for (const TabEntry& tab : tabs) {
        const std::optional<int64_t> activity = HolidayActivityConst::getActivityIdByType(tab.type);
        if (activity && getIsActivityOpenByActivityId(*activity)) {
            return tab.type;
        }
    }
    return HolidayActivityConst::TabType::CustomGift.type;
}

std::optional<int64_t> HolidayActivityManager::getStartTimeByActivityId(int64_t id) const {
    if (mActivities) {
        if (auto it = mActivities->find(id); it != mActivities->end()) {
            return it->second.getStartTime();
        }
    }
    return std::nullopt;
}

std::optional<int64_t> HolidayActivityManager::getEndTimeByActivityId(int64_t id) const {
    if (mActivities) {
        if (auto it = mActivities->find(id); it != mActivities->end()) {
            return it->second.getEndTime();
        }
    }
    return std::nullopt;
}

bool HolidayActivityManager::getIsActivityOpenByActivityId(int64_t id) const {
    return mActivities && mActivities->contains(id);
}

// Searches in list order, so the first row with the id wins. The pointer is borrowed and should
// not be kept across an update or reset.
const CustomGiftVo* HolidayActivityManager::getDiyAwardActivityInfoById(int64_t id) const {
    if (mRows) {
        for (const CustomGiftVo& row : *mRows) {
            if (row.getId() == id) {
                return &row;
            }
        }
    }
    return nullptr;
}

// Returns to the state before any info, without raising an event; open views are not told.
void HolidayActivityManager::resetData() {
    mThemeId.reset();
    mActivities.reset();
    mRows.reset();
    mSelection.reset();
}
