#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Geometry.h"

class DailyDoManager;
class ModuleOpenVo;

// The texts and places the daily hub's pages compute from model values alone.
namespace ActivityViewUtil {

// The colour of a count still short of its goal.
inline constexpr std::string_view kShortColour = "#6be84f";

// The activity-point explanation: 19101, then 19102 with a next level, 19103 with a next VIP
// level, then 19104.
std::string dailyTipsText(const DailyDoManager& model);

// The points and count labels of a must-do cell; no count text hides the label.
struct CellTexts {
    std::string points;
    std::optional<std::string> count;
};
// `leftScore` matters to the time dreamland only, whose points read as idle time.
CellTexts dailyCellTexts(int64_t functionId, int64_t allCount, int64_t addScore, int64_t done, int64_t leftScore);

// The sign-up and activity time lines of a limited card from its show time: two parts split at
// "," fill both, anything else fills the activity line with the whole text.
struct ShowTimes {
    std::optional<std::string> signUp;
    std::string activity;
};
ShowTimes limitShowTimes(std::string_view showTime);

// The unlock condition a locked limited card shows (the open day comes before rebirth and
// level); empty without a record or a matching rule.
std::string limitUnlockText(const ModuleOpenVo* record, int64_t openServerDays);

// The unlock condition of a locked become-stronger entry: by task, rebirth or level (the open
// day once the level is reached); empty without a record or a matching rule.
std::string beStrongUnlockText(const ModuleOpenVo* record, int64_t roleLevel);

// A reward's count in a retrieval of that kind (`ActivityConst::FindResourcesType`): the whole
// for vouchers, the share (`rate` in ten-thousandths) rounded up for diamonds.
int64_t retrievalCount(int64_t count, int64_t rate, int kind);
// The points line of a retrieval entry: per retrieval (50050) while points are left, the whole
// rest when no retrieval is left to divide them; else those restored (50054); none when both
// are 0.
std::optional<std::string> retrievalPointsText(int64_t pointsLeft, int64_t pointsGained, int64_t timesLeft);

// The top-left corner of the n-th cell (from 0) of a two-column grid of cells of that size.
engine::Vector2 gridCellPos(size_t index, double width, double height);
// The height of the rows that many cells fill in two columns.
double gridHeight(size_t count, double height);

} // namespace ActivityViewUtil
