#pragma once
#include <cstdint>
#include <string>

// What the war's scene HUD shows, worked out from plain inputs so that the view only applies it.
namespace CampWarSceneRules {

// The countdown sub-areas of the top area; at most one shows.
enum class TimeArea { None, Normal, Ready, StepEnd, SecondBegin };

struct TimeInput {
    int state = 0;
    // Client-clock seconds: the second stage's fighting starts, the stage ends, now.
    int64_t changeTime = 0;
    int64_t stateEndTime = 0;
    int64_t now = 0;
    // The second-stage countdown was on screen at the last update.
    bool secondMark = false;
};

struct TimeResult {
    // The ready stage's look: its picture shown and the score bars hidden.
    bool readyLook = false;
    int64_t titleText = 0;
    // The sub-area that shows; None when the countdown is over.
    TimeArea area = TimeArea::None;
    // The normal sub-area's caption (a language id), 0 for the others.
    int64_t normalText = 0;
    // The stage-end sub-area's picture, empty for the others.
    std::string stepEndImage;
    std::string timeText;
    // The mark after this update, and whether this update ends the second-stage countdown.
    bool secondMark = false;
    bool roundStart = false;
};

inline constexpr int64_t kReadyTitle = 20095;
inline constexpr int64_t kWarTitle = 20096;
inline constexpr int64_t kStepOneNormal = 20067;
inline constexpr int64_t kOtherNormal = 20066;
// Below this many seconds a battle stage shows its ending sub-area.
inline constexpr int64_t kStepEndSeconds = 120;

TimeResult timeArea(const TimeInput& in);

// The score bars' fixed scale and the label's right-most place.
inline constexpr int64_t kScoreScale = 20000;
inline constexpr double kScoreLabelMaxX = 250;
inline constexpr double kScoreLabelGap = 5;
// Where the bar's end lies (capped): the effect stands there, the label 5 further once above 0.
double scoreEndX(double barX, double barWidth, int64_t score);
double scoreLabelX(double barX, double barWidth, int64_t score);

// The description picture's index of the objective ("campWar_sceneTowerDes<i>.png") by its show
// type, the stage and the player's side; 0 where the table has none.
int towerDescIndex(int64_t showType, int state, bool defender);

// hp / maxHp as a percentage rounded half up to two decimals, without trailing zeros, then "%";
// "0%" for a maximum of 0 or less.
std::string hpPercentText(int64_t hp, int64_t maxHp);
// The bar's value, 0 to 100; 0 for a maximum of 0 or less.
double hpPercent(int64_t hp, int64_t maxHp);

} // namespace CampWarSceneRules
