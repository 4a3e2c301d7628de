#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ui/TabDescriptor.h"
#include "game/base/view/TabEntry.h"

// The holiday event's constants.
namespace HolidayActivityConst {

// A tab of the holiday window: its number, the key of its label picture and its view.
struct HolidayTab {
    int64_t type;
    std::string_view tabLabel;
    std::string_view viewName;
    constexpr operator TabDescriptor() const { return {type, viewName}; }
};

namespace TabType {
inline constexpr HolidayTab CustomGift{1, "customGiftTab.Tab1", "CustomGiftTab"};
} // namespace TabType

namespace ThemeActivityType {
// The only theme named: one not fixed yet. Themes are stored, never read.
inline constexpr int64_t Undetermined = 1;
} // namespace ThemeActivityType

namespace ActivityType {
inline constexpr int64_t CustomGift = 101;
} // namespace ActivityType

// The tabs of the window in order: the custom gift pack alone.
const std::vector<TabEntry>& getTabShowList();

// The activity behind a tab; none for a number that is no tab.
std::optional<int64_t> getActivityIdByType(int64_t tabType);

} // namespace HolidayActivityConst
