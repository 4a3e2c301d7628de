/*
 * Builds the holiday window's tab list and maps a tab's number to its activity's id.
 */
#include "game/holidayActivity/consts/HolidayActivityConst.h"

#include <string>

namespace HolidayActivityConst {

const std::vector<TabEntry>& getTabShowList() {
    // Built once on first use, so the returned reference stays valid between calls.
    static const std::vector<TabEntry> kTabs = [] {
        TabEntry e;
        e.type = TabType::CustomGift.type;
        e.viewName = std::string(TabType::CustomGift.viewName);
        e.tabLabel = std::string(TabType::CustomGift.tabLabel);
        return std::vector<TabEntry>{std::move(e)};
    }();
    return kTabs;
}

std::optional<int64_t> getActivityIdByType(int64_t tabType) {
    // Tab 1 gives activity 101.
    if (tabType == TabType::CustomGift.type) {
        return ActivityType::CustomGift;
    }
    return std::nullopt;
}

} // namespace HolidayActivityConst
