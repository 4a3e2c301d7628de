/*
 * Checks the camp war's pure rules by table, without a client or a scene: which countdown the time
 * area shows, how times, scores and hit points are turned into text and positions, which tower
 * description applies, and where the guide mark points. Each table row holds an input and the full
 * expected result, and a named trace tells which row failed. Times are plain seconds measured from
 * a fixed now, so no clock is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/utils/TimeUtil.h"
#include "game/campWar/CampWarConst.h"
#include "game/campWar/CampWarGuideRules.h"
#include "game/campWar/view/CampWarSceneRules.h"

namespace {
namespace State = CampWarConst::State;
using CampWarSceneRules::TimeArea;
using CampWarSceneRules::TimeInput;

// The input lists the state, the end of the second countdown, the end of the stage, the current
// time and a flag. A second countdown of 0 means there is none. The flag goes with roundStart: in
// the rows where it is set and the countdown has run out, the round start is reported.
struct TimeCase {
    const char* name;
    TimeInput in;
    TimeArea area;
    int64_t title;
    int64_t normalText;
    std::string image;
    std::string text;
    bool mark;
    bool roundStart;
};

TEST(CampWarSceneRules, TimeAreaFollowsStageAndCountdowns) {
    const int64_t now = 1000;
    // Near the limits: with 119 seconds left a running step counts as ending and shows its image,
    // while 120 still gives the normal area. A stage whose end equals now is already over and
    // shows no time. A second countdown still running takes precedence over the stage's own time,
    // so 8 seconds show rather than 50.
    const TimeCase cases[] = {
        {"stage over", {State::Step_1, 0, now, now, false}, TimeArea::None, 20096, 0, "", "", false, false},
        {"ready over", {State::Ready, 0, now - 5, now, false}, TimeArea::None, 20095, 0, "", "", false, false},
        {"ready", {State::Ready, 0, now + 90, now, false}, TimeArea::Ready, 20095, 0, "", "01：30", false, false},
        {"step 1 ending", {State::Step_1, 0, now + 119, now, false}, TimeArea::StepEnd, 20096, 0,
         "campWar_step1_endTxt.png", "01：59", false, false},
        {"step 1 running", {State::Step_1, 0, now + 120, now, false}, TimeArea::Normal, 20096, 20067, "", "02：00",
         false, false},
        {"step 2 ending", {State::Step_2, 0, now + 30, now, false}, TimeArea::StepEnd, 20096, 0,
         "campWar_step2_endTxt.png", "00：30", false, false},
        {"step 2 running", {State::Step_2, 0, now + 600, now, false}, TimeArea::Normal, 20096, 20066, "", "10：00",
         false, false},
        {"end with time", {State::End, 0, now + 10, now, false}, TimeArea::Normal, 20096, 20066, "", "00：10", false,
         false},
        // An hour or more counts on in whole minutes.
        {"long ready", {State::Ready, 0, now + 3700, now, false}, TimeArea::Ready, 20095, 0, "", "61：40", false,
         false},
        {"second stage countdown", {State::Step_2, now + 8, now + 50, now, false}, TimeArea::SecondBegin, 20096, 0,
         "", "00：08", true, false},
        {"second countdown in ready", {State::Ready, now + 8, now + 50, now, false}, TimeArea::SecondBegin, 20095,
         0, "", "00：08", true, false},
        {"second countdown ends", {State::Step_2, now, now + 50, now, true}, TimeArea::StepEnd, 20096, 0,
         "campWar_step2_endTxt.png", "00：50", false, true},
        {"after it ended", {State::Step_2, now - 1, now + 500, now, false}, TimeArea::Normal, 20096, 20066, "",
         "08：20", false, false},
        {"ends with the stage over too", {State::End, now - 1, now, now, true}, TimeArea::None, 20096, 0, "", "",
         false, true},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CampWarSceneRules::TimeResult r = CampWarSceneRules::timeArea(c.in);
        EXPECT_EQ(r.area, c.area);
        EXPECT_EQ(r.titleText, c.title);
        // Worked out from the state instead of being listed in the table, since the ready look
        // depends on nothing else.
        EXPECT_EQ(r.readyLook, c.in.state == State::Ready);
        EXPECT_EQ(r.normalText, c.normalText);
        EXPECT_EQ(r.stepEndImage, c.image);
        EXPECT_EQ(r.timeText, c.text);
        EXPECT_EQ(r.secondMark, c.mark);
        EXPECT_EQ(r.roundStart, c.roundStart);
    }
}

TEST(CampWarSceneRules, MinuteSecondTextKeepsWholeMinutes) {
    EXPECT_EQ(TimeUtil::minuteSecondText(119), "01：59");
    EXPECT_EQ(TimeUtil::minuteSecondText(3700), "61：40");
    // Minutes are never folded into hours: 6005 seconds are 100 times 60 plus 5. A negative time,
    // as in the next check, is held at zero.
    EXPECT_EQ(TimeUtil::minuteSecondText(6005), "100：05");
    EXPECT_EQ(TimeUtil::minuteSecondText(-3), "00：00");
}

TEST(CampWarSceneRules, ScoreLabelStopsAtTheRightEnd) {
    // A bar at x 30, 200 wide.
    EXPECT_DOUBLE_EQ(CampWarSceneRules::scoreLabelX(30, 200, 0), 30);
    // At score 0 the label sits on the bar's own x of 30. At 25000 it stands 5 to the right of the
    // score's end, 255 against 250.
    EXPECT_DOUBLE_EQ(CampWarSceneRules::scoreLabelX(30, 200, 10000), 135);
    EXPECT_DOUBLE_EQ(CampWarSceneRules::scoreEndX(30, 200, 25000), 250);
    EXPECT_DOUBLE_EQ(CampWarSceneRules::scoreLabelX(30, 200, 25000), 255);
}

TEST(CampWarSceneRules, TowerDescriptionByTypeStageAndSide) {
    struct Case {
        int64_t showType;
        int state;
        int defender;
        int attacker;
    };
    // Type 2 reads the same for both sides in both steps, type 3 differs by side in both, and
    // types 1 and 4 differ only in the second step. States outside the two steps and types outside
    // 1 to 4 give 0.
    const Case cases[] = {
        {2, State::Step_1, 1, 1}, {2, State::Step_2, 1, 1}, {4, State::Step_1, 2, 2}, {4, State::Step_2, 5, 4},
        {3, State::Step_1, 5, 4}, {3, State::Step_2, 5, 4}, {1, State::Step_1, 3, 3}, {1, State::Step_2, 7, 6},
        {1, State::Ready, 0, 0},  {2, State::End, 0, 0},    {0, State::Step_1, 0, 0}, {5, State::Step_2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("show type " + std::to_string(c.showType) + " stage " + std::to_string(c.state));
        EXPECT_EQ(CampWarSceneRules::towerDescIndex(c.showType, c.state, true), c.defender);
        EXPECT_EQ(CampWarSceneRules::towerDescIndex(c.showType, c.state, false), c.attacker);
    }
}

TEST(CampWarSceneRules, HpTextRoundsHalfUpWithoutTrailingZeros) {
    EXPECT_EQ(CampWarSceneRules::hpPercentText(1, 3), "33.33%");
    EXPECT_EQ(CampWarSceneRules::hpPercentText(2, 3), "66.67%");
    // Trimming must stop at the decimal point: 100.00 becomes 100, not 1.
    EXPECT_EQ(CampWarSceneRules::hpPercentText(3, 3), "100%");
    EXPECT_EQ(CampWarSceneRules::hpPercentText(1, 8), "12.5%");
    EXPECT_EQ(CampWarSceneRules::hpPercentText(1, 80000), "0%") << "0.00125 rounds down";
    // 0.125 is exact in binary, so formatting that rounds ties to even would give 0.12; this row
    // pins the upward rounding.
    EXPECT_EQ(CampWarSceneRules::hpPercentText(1, 800), "0.13%") << "0.125 rounds half up";
    EXPECT_EQ(CampWarSceneRules::hpPercentText(1, 1600), "0.06%") << "0.0625 rounds down";
    EXPECT_EQ(CampWarSceneRules::hpPercentText(5, 0), "0%") << "a maximum of 0 divides nothing";
    EXPECT_DOUBLE_EQ(CampWarSceneRules::hpPercent(5, 0), 0);
    EXPECT_DOUBLE_EQ(CampWarSceneRules::hpPercent(1, 4), 25);
}

namespace Rules = CampWarGuideRules;

// Makes y one more than x, so a single expected x in the table checks both coordinates. The tower
// at 500, 501 keeps to the same pattern.
Rules::Gate gate(bool alive, bool pre, double x) { return {alive, pre, {x, x + 1}}; }

// The input lists the state, the camp, the camp's own gate, gates 4 and 5, and the tower's
// position. Empty braces stand for an entry that does not exist, which is different from a gate
// that has fallen.
struct GuideCase {
    const char* name;
    Rules::Input in;
    bool marked;
    double x;
    int64_t effect;
    int target;
};

TEST(CampWarGuideRules, MarkFollowsStageSideAndGates) {
    const engine::Vector2 tower{500, 501};
    const auto up = gate(true, true, 10);
    const auto down = gate(false, false, 10);
    // In the second step camp 4 defends and the others attack. The mark moves from gate 4 to gate
    // 5 to the tower, and a gate is chosen only when both of its flags are true, so one that is
    // alive but was not before is passed over. A missing gate ends the search: without gate 4
    // there is no mark, even though gate 5 stands.
    const GuideCase cases[] = {
        {"step 1 own gate stands", {State::Step_1, 2, up, {}, {}, tower}, true, 10, 8301, 1},
        {"step 1 own gate fallen", {State::Step_1, 2, down, {}, {}, tower}, true, 500, 8303, 2},
        {"step 1 no own gate", {State::Step_1, 2, {}, {}, {}, tower}, false, 0, 0, 0},
        {"step 1 no tower row", {State::Step_1, 2, down, {}, {}, {}}, false, 0, 0, 0},
        {"attacker gate 4", {State::Step_2, 1, {}, gate(true, true, 40), gate(true, true, 50), tower}, true, 40,
         8301, 3},
        {"defender gate 4", {State::Step_2, 4, {}, gate(true, true, 40), gate(true, true, 50), tower}, true, 40,
         8201, 6},
        {"attacker gate 5", {State::Step_2, 3, {}, gate(false, true, 40), gate(true, true, 50), tower}, true, 50,
         8301, 4},
        {"defender gate 5", {State::Step_2, 4, {}, gate(false, false, 40), gate(true, true, 50), tower}, true, 50,
         8201, 7},
        {"attacker tower", {State::Step_2, 2, {}, gate(false, false, 40), gate(false, false, 50), tower}, true,
         500, 8303, 5},
        {"defender tower", {State::Step_2, 4, {}, gate(false, false, 40), gate(false, true, 50), tower}, true,
         500, 8203, 8},
        // Standing again but not yet before: the final gate is the target.
        {"gate 4 back, not yet counted", {State::Step_2, 1, {}, gate(true, false, 40), gate(true, true, 50), tower},
         true, 50, 8301, 4},
        {"no gate 4", {State::Step_2, 1, {}, {}, gate(true, true, 50), tower}, false, 0, 0, 0},
        {"gate 4 down, gate 5 missing", {State::Step_2, 1, {}, gate(false, false, 40), {}, tower}, false, 0, 0, 0},
        {"both down, no tower row", {State::Step_2, 4, {}, gate(false, false, 40), gate(false, false, 50), {}},
         false, 0, 0, 0},
        {"ready", {State::Ready, 1, up, up, up, tower}, false, 0, 0, 0},
        {"end", {State::End, 1, up, up, up, tower}, false, 0, 0, 0},
    };
    for (const GuideCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Rules::Mark> m = Rules::chooseMark(c.in);
        // Has to be an assertion that stops the test, because the checks below compare against the
        // mark's own fields.
        ASSERT_EQ(m.has_value(), c.marked);
        if (m) {
            EXPECT_DOUBLE_EQ(m->pos.x, c.x);
            EXPECT_DOUBLE_EQ(m->pos.y, c.x + 1);
            EXPECT_EQ(m->effectId, c.effect);
            EXPECT_EQ(m->target, c.target);
        }
    }
}

} // namespace
