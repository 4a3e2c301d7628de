/*
 * Turns model values into label texts and grid positions, with free functions that keep no state
 * between calls. The two unlock texts share the rebirth prefix and language ids but test their
 * conditions in a different order, so a change to one does not carry over to the other. Missing
 * records give empty texts, while an absent optional tells the caller that there is no line at
 * all.
 */
#include "game/activity/view/ActivityViewUtil.h"

#include <vector>

#include "core/utils/Color.h"
#include "core/utils/LanguageUtil.h"
#include "core/utils/StringUtil.h"
#include "core/utils/TimeUtil.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/DailyDoManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/vo/ModuleOpenVo.h"

namespace ActivityViewUtil {

namespace {
// The number in the short colour while below its goal.
std::string shortNumber(int64_t value, int64_t goal) {
    // A value equal to its goal is already plain.
    return value < goal ? Color::getColorHtml(kShortColour, std::to_string(value)) : std::to_string(value);
}
} // namespace

std::string dailyTipsText(const DailyDoManager& m) {
    std::string text =
        LanguageUtil::getLanguage(19101, m.getDailyScore(), m.getMaxScore(), m.getLimitScore());
    // A next level or VIP level of 0 means there is none, and its sentence is left out.
    if (m.getNextLv() != 0) {
        text += LanguageUtil::getLanguage(19102, m.getNextLv(), m.getLvScore());
    }
    if (m.getNextVip() != 0) {
        text += LanguageUtil::getLanguage(19103, m.getNextVip(), m.getVipScore());
    }
    text += LanguageUtil::getLanguage(19104);
    return text;
}

// With 5 points a time, 4 times in all and 3 done, the points read 15 of 20 and the count 3 of 4,
// with 15 and 3 coloured. An allCount of MAX_COUNT is not multiplied and selects texts without a
// total. The time dreamland differs only in its points; its count follows the common rules.
CellTexts dailyCellTexts(int64_t functionId, int64_t allCount, int64_t addScore, int64_t done, int64_t leftScore) {
    CellTexts out;
    if (functionId == ActivityConst::DailyActivityId::TimeDreamlandDup) {
        // Each point left is three seconds of idle time.
        out.points = leftScore > 0 ? LanguageUtil::getLanguage(19107, TimeUtil::secondChineseTime2(leftScore * 3))
                                   : LanguageUtil::getLanguage(19108);
    } else if (allCount == ActivityConst::MAX_COUNT) {
        out.points = LanguageUtil::getLanguage(19116, addScore);
    } else {
        const int64_t got = addScore * done;
        const int64_t all = addScore * allCount;
        out.points = LanguageUtil::getLanguage(19114, shortNumber(got, all), all);
    }
    if (allCount == ActivityConst::MAX_COUNT) {
        out.count = LanguageUtil::getLanguage(19115);
    } else if (allCount != 0) {
        // An allCount of 0 leaves the count unset.
        out.count = LanguageUtil::getLanguage(19113, shortNumber(done, allCount), allCount);
    }
    return out;
}

// "19:00-19:30,20:00-21:00" fills both lines. One part, or three and more, put the whole text in
// the activity line.
ShowTimes limitShowTimes(std::string_view showTime) {
    const std::vector<std::string> parts = ExtendString::split(showTime, ",");
    if (parts.size() == 2) {
        return {LanguageUtil::getLanguage(202009) + parts[0], LanguageUtil::getLanguage(202010) + parts[1]};
    }
    return {std::nullopt, LanguageUtil::getLanguage(202010) + std::string(showTime)};
}

namespace {
// The rebirth tier an unlock needs, before its level text; nothing without one.
std::string rebirthPrefix(const ModuleOpenVo& record) {
    const int64_t rebirth = record.getOpenZhuanShengLevel();
    return rebirth > 0 ? std::to_string(rebirth) + LanguageUtil::getLanguage(60010) : std::string();
}
} // namespace

// The order decides which condition is shown: a task unlock returns before the day is looked at,
// and an outstanding day hides rebirth and level. Open day 7 on server day 3 gives 4 days to wait,
// without the rebirth prefix.
std::string limitUnlockText(const ModuleOpenVo* record, int64_t openServerDays) {
    if (!record) {
        return {};
    }
    using ModuleOpenConst::OpenType;
    const std::string prefix = rebirthPrefix(*record);
    const OpenType type = record->getOpenTypeByTid();
    if (type == OpenType::TaskOpen) {
        return prefix + LanguageUtil::getLanguage(1046, record->getOpenLevel());
    }
    if (record->getOpenDay() > 0 && record->getOpenDay() > openServerDays) {
        return LanguageUtil::getLanguage(21004, record->getOpenDay() - openServerDays);
    }
    if (type == OpenType::ZhuanShengOpen) {
        return prefix + LanguageUtil::getLanguage(1047, record->getOpenLevel());
    }
    if (type == OpenType::LevelOpen) {
        return prefix + LanguageUtil::getLanguage(1048, record->getOpenLevel());
    }
    return {};
}

std::string beStrongUnlockText(const ModuleOpenVo* record, int64_t roleLevel) {
    if (!record) {
        return {};
    }
    using ModuleOpenConst::OpenType;
    const std::string prefix = rebirthPrefix(*record);
    switch (record->getOpenTypeByTid()) {
    case OpenType::TaskOpen:
        return prefix + LanguageUtil::getLanguage(1046, record->getOpenLevel());
    case OpenType::ZhuanShengOpen:
        return prefix + LanguageUtil::getLanguage(1047, record->getOpenLevel());
    case OpenType::LevelOpen:
        // Once the level is reached, the open day itself is shown, not the days left; an open day
        // of 0 gives an empty text.
        if (roleLevel < record->getOpenLevel()) {
            return prefix + LanguageUtil::getLanguage(1048, record->getOpenLevel());
        }
        return record->getOpenDay() != 0 ? LanguageUtil::getLanguage(1052, record->getOpenDay()) : std::string();
    default:
        return {};
    }
}

int64_t retrievalCount(int64_t count, int64_t rate, int kind) {
    if (kind != static_cast<int>(ActivityConst::FindResourcesType::Diamond)) {
        return count;
    }
    if (count <= 0 || rate <= 0) {
        return 0;
    }
    // Adding 9999 before the division rounds up: 3 at a rate of 5000 is (15000 + 9999) / 10000 =
    // 2, so a positive share never falls to 0.
    return (count * rate + 9999) / 10000;
}

std::optional<std::string> retrievalPointsText(int64_t pointsLeft, int64_t pointsGained, int64_t timesLeft) {
    if (pointsLeft != 0) {
        // No retrieval left to share the rest: the whole rest, not a division by zero.
        return LanguageUtil::getLanguage(50050, timesLeft > 0 ? pointsLeft / timesLeft : pointsLeft);
    }
    if (pointsGained != 0) {
        return LanguageUtil::getLanguage(50054, pointsGained);
    }
    return std::nullopt;
}

// Cells fill row by row: index 5 is in the right column of the third row, at (width, 2 * height).
engine::Vector2 gridCellPos(size_t index, double width, double height) {
    return {static_cast<double>(index % 2) * width, static_cast<double>(index / 2) * height};
}

// An odd last cell takes a full row, so 5 cells give 3 rows and no cells give 0.
double gridHeight(size_t count, double height) { return static_cast<double>((count + 1) / 2) * height; }

} // namespace ActivityViewUtil
