/*
 * Checks the hall manager's state without opening a window. Messages fed in through fixture
 * helpers such as postInfo, itemInfo, info and bag change what the manager holds; the tests then
 * read its getters, the local events caught by a BusRecorder and the red-point flags. A red point
 * depends on several inputs together (role, faction level, bag, item list, module locks), so a
 * test sets these up before it reads a flag. One derived fixture swaps the faction level table for
 * an empty one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_hall/CampHallWire.h"
#include "core/global/CoreEvents.h"
#include "game/campHall/model/vo/CampStepTaskVo.h"

namespace {

using namespace halltest;
using E = CampHallManager::LocalEvent;

using CampHallModel = HallWire;

TEST_F(CampHallModel, StartsAtRankThreeAndARepeatedRankChangesNothing) {
    EXPECT_EQ(hall().getStep(), 3);
    EXPECT_EQ(hall().getLastStep(), 0);
    EXPECT_EQ(hall().getStepSuccessTime(), 0);
    EXPECT_TRUE(hall().getLevelUpPropsList().empty());
    EXPECT_FALSE(hall().getStepInfo().has_value());

    // The recorder keeps events in firing order, so the comparisons also fix that STEP_CHANGE
    // comes before STEP_INFO_CHANGE.
    BusRecorder ear{hall(), E::STEP_CHANGE, E::STEP_INFO_CHANGE};
    postInfo(3, 42, false);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"STEP_INFO_CHANGE"})) << "a first report of 3 is no change";
    EXPECT_EQ(hall().getLastStep(), 0);
    ear.clear();
    postInfo(5, 49, false);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"STEP_CHANGE", "STEP_INFO_CHANGE"}));
    EXPECT_EQ(hall().getLastStep(), 3);
    // Posts rank 5 again, this time with the trial finished. Were the previous rank copied on each
    // report, getLastStep would turn from 3 into 5 here.
    postInfo(5, 49, true);
    EXPECT_EQ(hall().getStep(), 5);
    EXPECT_EQ(hall().getLastStep(), 3) << "the same rank again keeps the older previous rank";
}

TEST_F(CampHallModel, TheShippedRankTable) {
    // 85 is the end of the table: 84 is not the highest, and 86 has no row, so further down its
    // name is empty and its config null.
    EXPECT_TRUE(hall().isMaxLevel(85));
    EXPECT_FALSE(hall().isMaxLevel(84));
    ASSERT_NE(hall().getSetpCfgInfoByDup(100003), nullptr);
    EXPECT_EQ(hall().getSetpCfgInfoByDup(100003)->getLevel(), 3);
    EXPECT_EQ(hall().getSetpCfgInfoByDup(99999), nullptr);
    ASSERT_NE(hall().getLevelStepCfgInfo(1), nullptr);
    EXPECT_EQ(hall().getLevelStepCfgInfo(1)->getLevel(), 0);
    EXPECT_EQ(hall().getLevelStepCfgInfo(14), nullptr);
    EXPECT_EQ(hall().getStepLevName(1), std::optional<std::string>("勇者"));
    EXPECT_EQ(hall().getStepLevName(14), std::nullopt);
    EXPECT_EQ(hall().getStepName(1), "勇者一级");
    EXPECT_EQ(hall().getStepName(86), "");
    EXPECT_EQ(hall().getStepCfgInfo(86), nullptr);

    const CampStepVo* one = hall().getStepCfgInfo(1);
    ASSERT_NE(one, nullptr);
    // Copied into plain pairs so that one comparison covers the ids, the values and their order.
    std::vector<std::pair<int64_t, int64_t>> attrs;
    for (const KeyValueVo& kv : one->getAttrList()) {
        attrs.emplace_back(kv.getKey(), kv.getValue());
    }
    EXPECT_EQ(attrs, (std::vector<std::pair<int64_t, int64_t>>{
                         {102, 158}, {103, 4}, {104, 3}, {105, 3}, {107, 25}, {108, 10}}))
        << "sorted by attribute id";
    EXPECT_EQ(one->getAttrDic().at(105), 3);
    EXPECT_EQ(one->getFontName(), "10002");
    EXPECT_EQ(one->getFontType(), "A");
    EXPECT_EQ(one->getNeedTask(), 4318);
    EXPECT_EQ(one->getAwardList().size(), 2u);
    EXPECT_EQ(hall().getStepCfgInfo(84)->getIconLevel(), 0) << "a tenth rank reads as 0";
    EXPECT_EQ(hall().getStepCfgInfo(3)->getType(), CampHallConst::StepType::Step);
    EXPECT_EQ(hall().getStepCfgInfo(85)->getSimpleName(), "神卫");

    const CampStepTaskVo* task = hall().getStepTaskCfgInfo(4402);
    ASSERT_NE(task, nullptr);
    EXPECT_GT(task->getTargetValue(), 0);
    EXPECT_EQ(hall().getStepTaskCfgInfo(4317), nullptr);
}

TEST_F(CampHallModel, TheStaminaStepsFollowTheirFirstRanks) {
    EXPECT_EQ(hall().getNextPhysicalInfo(1), std::nullopt) << "not loaded yet";
    hall().parseStepConfig();
    const auto next = hall().getNextPhysicalInfo(1);
    ASSERT_TRUE(next);
    EXPECT_EQ(next->level, 4);
    EXPECT_EQ(next->physical, 2);
    // The argument has to equal an entry's own rank. From 1 the following entry starts at rank 4,
    // 4 has nothing after it, and 7 lies past 4 but equals no entry. The last two both give
    // nullopt, so a caller cannot tell them apart.
    EXPECT_EQ(hall().getNextPhysicalInfo(4), std::nullopt) << "the last entry";
    EXPECT_EQ(hall().getNextPhysicalInfo(7), std::nullopt) << "an unmatched value";
    EXPECT_EQ(hall().getNextPhysicalCastInfo(1), std::nullopt) << "one cost for every rank";
}

TEST_F(CampHallModel, TheRankRedPoint) {
    // Here flag is the expected state of CampStep and result is what checkLevUpFlagState returns.
    // They part in the first row: level 42 is reached, a task of 0 of 0 is no obstacle and the
    // trial alone is open, so 115000 power lights the flag while the check still returns false. A
    // true result needs level, trial and task together.
    struct Case {
        const char* name;
        int rank;
        int needLvl;
        bool finished;
        int count, maxCount;
        int64_t level, fight;
        bool flag, result;
    };
    // Rank 3's trial asks for 115000 power.
    const std::vector<Case> cases{
        {"only the trial missing, power enough", 3, 42, false, 0, 0, 42, 115000, true, false},
        {"only the trial missing, power short", 3, 42, false, 0, 0, 42, 114999, false, false},
        {"level, trial and task", 3, 42, true, 5, 5, 42, 0, true, true},
        {"task short with the trial cleared", 3, 42, true, 4, 5, 42, 999999999, false, false},
        {"level short", 3, 42, true, 0, 0, 41, 999999999, false, false},
        {"the highest rank", 85, 1, true, 0, 0, 400, 999999999, false, false},
    };
    // The rows share one fixture and run in order, so an unlit row follows state left by a lit
    // one. The flag is read before the explicit check, which means the setters and the report must
    // already have brought it up to date.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role().setLevel(c.level);
        role().setFight(c.fight);
        postInfo(c.rank, c.needLvl, c.finished, task(c.count, c.maxCount));
        EXPECT_EQ(flag(Flag::CampStep), c.flag);
        EXPECT_EQ(hall().checkLevUpFlagState(), c.result);
    }
    // Brings the rank back from 85 to 3 with everything met. The assert proves the lit state
    // first, so the lock is what turns both expectations after it to false.
    postInfo(3, 42, true);
    role().setLevel(42);
    ASSERT_TRUE(hall().checkLevUpFlagState());
    t.module<ModuleOpenManager>().setModuleOpen(F::ForcesNoble, false);
    EXPECT_FALSE(hall().checkLevUpFlagState());
    EXPECT_FALSE(flag(Flag::CampStep)) << "locked";
}

TEST_F(CampHallModel, ATaskUpdateAloneLightsNothing) {
    // Level 400 rules out a low role level as the reason. A finished task without a rank report
    // leaves needLev unset, and the flag stays off.
    role().setLevel(400);
    H::SC_CAMP_POST_TASK m;
    *m.mutable_task_info() = task(5, 5);
    BusRecorder ear{hall(), E::STEP_TASK_CHANGE};
    wire.receive(m);
    EXPECT_EQ(ear.lines.size(), 1u);
    ASSERT_TRUE(hall().getStepInfo());
    EXPECT_FALSE(hall().getStepInfo()->needLev);
    EXPECT_FALSE(flag(Flag::CampStep));
}

TEST_F(CampHallModel, TheHallRedPointLooksAtTheFirstThreeItems) {
    info(1, 3);
    bag({100002});
    itemInfo(1, {100003, 100004, 100005, 100002});
    EXPECT_FALSE(flag(Flag::Hall)) << "the fourth entry never counts";
    EXPECT_TRUE(hall().isAutoUseLevelUpProps());
    // The bag is unchanged; 100002 has moved from fourth to second place, inside the three that
    // count.
    itemInfo(2, {100003, 100002});
    EXPECT_TRUE(flag(Flag::Hall));
    EXPECT_FALSE(hall().isAutoUseLevelUpProps()) << "type 2 switches auto-use off";
    info(1, camp().getCampMaxLevel());
    // The check is run by hand, so the result does not hang on the faction report refreshing the
    // flag itself.
    hall().checkHallRedPointState();
    EXPECT_FALSE(flag(Flag::Hall)) << "the faction at its highest level";
}

TEST_F(CampHallModel, ALevelUpKeyThatIsNoWholeNumberMatchesNoItem) {
    using Prop = CampHallManager::LevelUpProp;
    EXPECT_EQ((Prop{std::string("100002"), 1}.keyNumber()), std::optional<int64_t>(100002));
    EXPECT_EQ((Prop{int64_t(7), 1}.keyNumber()), std::optional<int64_t>(7));
    // A parse that stops at the first bad character would take 12 from "12a" and 1 from "1.5", and
    // one that skips blanks would take 3 from " 3". The whole text has to be the number.
    for (const char* text : {"", "12a", "1.5", " 3", "x"}) {
        EXPECT_EQ((Prop{std::string(text), 1}.keyNumber()), std::nullopt) << text;
    }
    info(1, 3);
    bag({100002});
    // The bag holds 100002, so reading this key up to the x would match it and light the flag.
    hall().parseLevelUpPropsInfoMsg(1, {Prop{std::string("100002x"), 5}});
    EXPECT_FALSE(flag(Flag::Hall));
    hall().parseLevelUpPropsInfoMsg(1, {Prop{std::string("100002"), 5}});
    EXPECT_TRUE(flag(Flag::Hall));
}

// The state is first moved off its starting values (rank 5 instead of 3, a filled item list, both
// flags lit), so the reset has something to undo.
TEST_F(CampHallModel, AReturnToLoginForgetsTheCharactersRankAndRedPoints) {
    info(1, 3);
    bag({100002});
    role().setLevel(42);
    postInfo(5, 42, true);
    itemInfo(1, {100002});
    hall().setOpenStepSuccessTime();
    ASSERT_TRUE(flag(Flag::CampStep));
    ASSERT_TRUE(flag(Flag::Hall));
    t.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_EQ(hall().getStep(), 5) << "a reconnection keeps the model";
    EXPECT_TRUE(hall().getStepInfo());
    EXPECT_EQ(hall().getLevelUpPropsList().size(), 1u);
    // Works the flags out again from what the model kept; a lit CampStep then shows that the rank
    // report outlived the reconnection.
    hall().checkLevUpFlagState();
    hall().checkHallRedPointState();
    ASSERT_TRUE(flag(Flag::CampStep));

    // No check is called after this event, so the flags have to go out as part of handling it.
    t.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_EQ(hall().getStep(), 3);
    EXPECT_EQ(hall().getLastStep(), 0);
    EXPECT_FALSE(hall().getStepInfo());
    EXPECT_TRUE(hall().getLevelUpPropsList().empty());
    EXPECT_FALSE(hall().isAutoUseLevelUpProps());
    EXPECT_EQ(hall().getStepSuccessTime(), 0);
    EXPECT_FALSE(flag(Flag::CampStep));
    EXPECT_FALSE(flag(Flag::Hall));
    EXPECT_NE(hall().getStepCfgInfo(1), nullptr) << "the tables stay";
}

TEST_F(CampHallModel, NoRankCountsAsTheHighestBeforeTheTableIsRead) {
    EXPECT_FALSE(hall().isMaxLevel(3));
    EXPECT_FALSE(hall().isMaxLevel(0));
}

TEST_F(CampHallModel, TheActivityOfTheHallIsTheUnionOfItsFlags) {
    EXPECT_FALSE(hall().isRedPointActivity());
    camp().setFlagValue(Flag::CampStep, true);
    EXPECT_FALSE(hall().isRedPointActivity()) << "not one of the ten";
    // CampStep is still lit from above, so the change to true comes from CampWarAward.
    camp().setFlagValue(Flag::CampWarAward, true);
    EXPECT_TRUE(hall().isRedPointActivity());
}

// A faction level table not read yet reports a highest level of 0.
struct CampHallNoUnionTable : HallWire {
    CampHallNoUnionTable() : HallWire(FixtureOptions{.files = {{"config/camp_union.tbl", "return {}\n"}}}) {}
};

TEST_F(CampHallNoUnionTable, TheHallFlagStaysOff) {
    // The same faction report, bag and item list light the flag when the level table has its rows,
    // so the empty table is what keeps it off here.
    info(1, 3);
    bag({100002});
    itemInfo(1, {100002});
    EXPECT_EQ(camp().getCampMaxLevel(), 0);
    EXPECT_FALSE(flag(Flag::Hall));
}

} // namespace
