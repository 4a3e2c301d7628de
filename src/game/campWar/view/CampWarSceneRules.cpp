/*
 * Turns plain numbers into what the war HUD shows, touching no widgets and keeping no state. The
 * one thing timeArea must remember, the second-stage mark, comes in with the input and goes back
 * in the result, so the caller has to feed it into the next call. The other functions place the
 * score label, choose the description picture and turn hit points into text and a bar value.
 */
#include "game/campWar/view/CampWarSceneRules.h"

#include <algorithm>

#include "core/utils/NumberText.h"
#include "core/utils/TimeUtil.h"
#include "game/campWar/CampWarConst.h"

namespace CampWarSceneRules {

namespace State = CampWarConst::State;

TimeResult timeArea(const TimeInput& in) {
    TimeResult out;
    out.readyLook = in.state == State::Ready;
    out.titleText = out.readyLook ? kReadyTitle : kWarTitle;
    out.secondMark = in.secondMark;
    TimeArea chosen = TimeArea::None;
    int64_t r = in.changeTime - in.now;
    // The second-stage countdown outranks the stage's own: while changeTime lies ahead,
    // stateEndTime is not looked at.
    if (r > 0) {
        chosen = TimeArea::SecondBegin;
        out.secondMark = true;
    } else {
        r = in.stateEndTime - in.now;
        if (in.state == State::Ready) {
            chosen = TimeArea::Ready;
        } else if ((in.state == State::Step_1 || in.state == State::Step_2) && r < kStepEndSeconds) {
            // With 120 seconds left the normal area still shows; 119 is the first value that lands
            // here.
            chosen = TimeArea::StepEnd;
            out.stepEndImage =
                in.state == State::Step_1 ? "campWar_step1_endTxt.png" : "campWar_step2_endTxt.png";
        }
        // The first call after that countdown finds the mark set, clears it and reports roundStart
        // once, even if r is already 0 or less.
        if (out.secondMark) {
            out.secondMark = false;
            out.roundStart = true;
        }
    }
    if (chosen == TimeArea::None) {
        chosen = TimeArea::Normal;
        out.normalText = in.state == State::Step_1 ? kStepOneNormal : kOtherNormal;
    }
    if (r > 0) {
        out.area = chosen;
        out.timeText = TimeUtil::minuteSecondText(r);
    } else {
        out.stepEndImage.clear();
        out.normalText = 0;
    }
    return out;
}

double scoreEndX(double barX, double barWidth, int64_t score) {
    // With barX 10 and width 200, a score of 5000 ends at 10 + 0.25 * 200 = 60, and its label
    // stands at 65.
    return std::min(barX + double(score) / double(kScoreScale) * barWidth, kScoreLabelMaxX);
}

double scoreLabelX(double barX, double barWidth, int64_t score) {
    return scoreEndX(barX, barWidth, score) + (score > 0 ? kScoreLabelGap : 0);
}

int towerDescIndex(int64_t showType, int state, bool defender) {
    // Rows by show type (tower, gate, light gate, arrow tower), columns stage 1 and 2, each
    // as (defender, attacker).
    struct Row {
        int step1[2];
        int step2[2];
    };
    static constexpr Row kTable[] = {
        {{3, 3}, {7, 6}}, // Tower
        {{1, 1}, {1, 1}}, // Door
        {{5, 4}, {5, 4}}, // LightDoor
        {{2, 2}, {5, 4}}, // ArrowTower
    };
    if (showType < 1 || showType > 4 || (state != State::Step_1 && state != State::Step_2)) {
        return 0;
    }
    // Show type 4 in stage 2 for an attacker reads kTable[3].step2[1], which is 4.
    const Row& row = kTable[showType - 1];
    const int* cell = state == State::Step_1 ? row.step1 : row.step2;
    return cell[defender ? 0 : 1];
}

namespace {
// Hundredths of a percent, rounded half up, in integer arithmetic.
int64_t hundredths(int64_t hp, int64_t maxHp) {
    const int64_t h = std::max<int64_t>(hp, 0);
    // Adding maxHp before dividing by 2 * maxHp adds the half that rounds: 2 of 3 gives 40003 / 6
    // = 6667, so 66.67%.
    return (h * 20000 + maxHp) / (2 * maxHp);
}
} // namespace

std::string hpPercentText(int64_t hp, int64_t maxHp) {
    if (maxHp <= 0) {
        return "0%";
    }
    return hundredthsToText(hundredths(hp, maxHp)) + "%";
}

double hpPercent(int64_t hp, int64_t maxHp) {
    if (maxHp <= 0) {
        return 0;
    }
    return double(std::max<int64_t>(hp, 0)) * 100 / double(maxHp);
}

} // namespace CampWarSceneRules
