/*
 * Feeds faction-task server replies into the task data manager and checks the values, red-point
 * flags and bus events that result. The helpers info, board, one, values and points play the
 * server, and the tests then read tasks(), flag() and the lines of a BusRecorder. A recorder
 * listens from its construction on, so its place among the replies decides which events a test can
 * see. Data carries over between the cases of a loop, so each case sends its own reply before it
 * checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "camp_task/CampTaskWire.h"
#include "game/props/model/vo/PropsVo.h"
#include "game/task/model/vo/TaskVo.h"

inline std::string busText(const BusRecorder&, const CampTaskVo& v) {
    return std::to_string(v.getTaskID()) + ":" + std::to_string(v.getState() ? int(*v.getState()) : -1);
}

namespace {

using namespace tasktest;
namespace K = CampConst::CampTaskValueKey;

using CampTaskData = TaskWire;

TEST_F(CampTaskData, TablesAreReadWhole) {
    const auto& steps = tasks().getAwardConfigDic();
    ASSERT_EQ(steps.size(), 15u);
    // The step is found by id, so the check does not depend on row order. The ASSERT after it
    // keeps the end iterator from being dereferenced.
    const auto five = std::find_if(steps.begin(), steps.end(), [](const auto& s) { return s.id == 5; });
    ASSERT_NE(five, steps.end());
    EXPECT_EQ(five->needExp, 6000);
    ASSERT_EQ(five->awardList.size(), 4u);
    EXPECT_EQ(five->awardList[3].getKey(), 1300127);
    EXPECT_EQ(five->awardList[0].getValue(), 900);

    const CampTaskBaseVo* precious = tasks().getTaskBaseVo(kGrade4);
    ASSERT_NE(precious, nullptr);
    EXPECT_EQ(precious->getColor(), 4);
    EXPECT_EQ(precious->getTaskIDList(), (std::vector<int64_t>{5105701, 5105702}));
    EXPECT_EQ(tasks().getTaskBaseVo(10003)->getTaskIDList(), (std::vector<int64_t>{500001, 500002, 500003}));
}

// The flag needs a step that is reached and not yet taken: at 2500 exp with step 1 taken, step 2
// still counts. The third case follows a raised flag, so it also proves that a new reply lowers
// it.
TEST_F(CampTaskData, AnAwardStepCountsFromItsExpUnlessTaken) {
    struct Case {
        int64_t exp;
        std::vector<int> taken;
        bool takeable;
    } cases[] = {
        {999, {}, false},
        {1000, {}, true},       // exp equal to the first step's need
        {1000, {1}, false},     // the only reached step is taken
        {2500, {1}, true},      // step 2 reached
        {60000, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, false},
    };
    for (const Case& c : cases) {
        info(c.exp, c.taken);
        EXPECT_EQ(flag(Flag::TaskAward), c.takeable) << c.exp << " taken " << c.taken.size();
    }
}

// 1500 exp reaches step 1 (1000) but not step 2 (2000). Once index 1 joins the taken list nothing
// is left to take, so the flag must drop without a new information reply.
TEST_F(CampTaskData, TheTakenAwardReplyAppendsAndRechecks) {
    BusRecorder rec(tasks(), E::GetAwardUpdate);
    info(1500, {});
    ASSERT_TRUE(flag(Flag::TaskAward));
    T::SC_CAMP_GET_AWARD m;
    m.set_award_index(1);
    wire.receive(m);
    EXPECT_EQ(tasks().getAwardIds(), (std::vector<int>{1}));
    EXPECT_FALSE(flag(Flag::TaskAward));
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"GetAwardUpdate 1"}));
}

TEST_F(CampTaskData, EightLockedTasksAreTheLimit) {
    for (int locked : {7, 8}) {
        std::vector<T::pt_camp_task> list;
        for (int i = 0; i < 9; ++i) {
            // The ninth record repeats id 10000 and stays unlocked. With eight locked, the count
            // of 8 holds only if this repeat does not replace the locked 10000.
            list.push_back(task(10000 + i % 8, State::Trigger, 0, 3, i < locked ? 1 : 0));
        }
        board(list);
        const auto [can, count] = tasks().canLockTask();
        EXPECT_EQ(can, locked < 8) << locked;
        EXPECT_EQ(count, locked);
    }
}

// A progress event needs an old and a new value that differ and are both non-zero. 1 to 2 passes;
// 0 to 1 and 2 to 0 have a zero end, and 2 to 2 is no change.
TEST_F(CampTaskData, OnlyAProgressStepBetweenNonZeroValuesFlashes) {
    struct Case {
        int from;
        int to;
        std::vector<std::string> raised;
    } cases[] = {
        {1, 2, {"TaskProgressUpdate 1 3"}},
        {0, 1, {}},
        {2, 0, {}},
        {2, 2, {}},
    };
    for (const Case& c : cases) {
        board({task(kGrade2, State::Revice, c.from, 3)});
        BusRecorder rec(tasks(), E::TaskProgressUpdate, E::TaskSingleUpdate);
        one(task(kGrade2, State::Revice, c.to, 3));
        // TaskSingleUpdate is expected in every case, and after the progress event when both are
        // raised.
        std::vector<std::string> expected = c.raised;
        expected.push_back("TaskSingleUpdate " + std::to_string(kGrade2) + ":" + std::to_string(int(State::Revice)));
        EXPECT_EQ(rec.lines, expected) << c.from << " -> " << c.to;
        EXPECT_EQ(tasks().getTaskList().front().getCurProgress(), c.to);
        EXPECT_EQ(tasks().getTaskList().front().getPreState(), State::Revice);
    }
}

TEST_F(CampTaskData, ATaskTurningOverLeavesTheBoardAndClearsTheCompleteFlag) {
    board({task(kGrade1, State::Finish, 3, 3), task(kGrade2, State::Revice, 2, 3)});
    ASSERT_TRUE(flag(Flag::TaskComplete));
    BusRecorder rec(tasks(), E::TaskSingleUpdate);
    one(task(kGrade2, State::Over, 3, 3));
    ASSERT_EQ(tasks().getTaskList().size(), 1u);
    EXPECT_EQ(tasks().getTaskList().front().getTaskID(), kGrade1);
    EXPECT_FALSE(flag(Flag::TaskComplete)) << "cleared though another task is finished";
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"TaskSingleUpdate " + std::to_string(kGrade2) + ":" +
                                                   std::to_string(int(State::Over))}));

    one(task(kGrade1 + 1, State::Revice, 1, 3));
    EXPECT_EQ(rec.lines.back(), "TaskSingleUpdate nil") << "a task not on the board";
    EXPECT_EQ(tasks().getTaskList().size(), 1u);
}

// Two rules decide the flag. While the points cover the price, the board must hold a task above
// grade 1; when they do not, one accepted task is enough, whatever its grade.
TEST_F(CampTaskData, TheAcceptRedPoint) {
    struct Case {
        const char* name;
        int64_t points;
        std::vector<T::pt_camp_task> list;
        bool flag;
    } cases[] = {
        {"price in reach, a grade-2 task", 100, {task(kGrade1, State::Trigger), task(kGrade2, State::Revice)}, true},
        {"price in reach, grade 1 only", 100, {task(kGrade1, State::Trigger)}, false},
        {"price out of reach, none accepted", 10, {task(kGrade2, State::Trigger)}, false},
        {"price out of reach, one accepted", 10, {task(kGrade1, State::Revice)}, true},
        {"price in reach, empty board", 100, {}, false},
    };
    values({{K::AcceptPrice, 50}});
    for (const Case& c : cases) {
        // The points go in first, so that the board reply is judged with this case's points and
        // not with those of the case before.
        points(c.points);
        board(c.list);
        EXPECT_EQ(flag(Flag::TaskAccept), c.flag) << c.name;
    }
}

// With a price of 0 the grade-2 offer raises the accept flag, and 1000 exp raises the award flag.
// The second reply, with no exp and a grade-1 task, would lower both if it were judged; the locked
// feature makes them keep their values.
TEST_F(CampTaskData, ALockedFeatureLeavesTheFlagsAlone) {
    values({{K::AcceptPrice, 0}});
    info(1000, {}, 0, {task(kGrade2, State::Trigger)});
    ASSERT_TRUE(flag(Flag::TaskAccept));
    ASSERT_TRUE(flag(Flag::TaskAward));
    t.module<ModuleOpenManager>().setModuleOpenList({});
    info(0, {}, 0, {task(kGrade1, State::Trigger)});
    EXPECT_TRUE(flag(Flag::TaskAccept));
    EXPECT_TRUE(flag(Flag::TaskAward));
}

TEST_F(CampTaskData, KeyedValuesSetTheirFieldAndRaiseTheirKey) {
    BusRecorder rec(tasks(), E::AttUpdate);
    EXPECT_FALSE(tasks().getMaxFreeAcceptCount().has_value());
    EXPECT_FALSE(tasks().getMustACount().has_value());
    // MustANum arrives as 0, and its optional must then hold 0, which is not the same as the empty
    // optional of a value that was never sent.
    values({{4, 9}, {18, 9}, {K::FreeAcceptMax, 5}, {K::RefreshPrice, 20}, {K::MustANum, 0}});
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"AttUpdate 14", "AttUpdate 8", "AttUpdate 17"}))
        << "keys 4 and 18 have no setter";
    EXPECT_EQ(tasks().getMaxFreeAcceptCount(), 5);
    EXPECT_EQ(tasks().getRefreshPrice(), 20);
    EXPECT_EQ(tasks().getMustACount(), 0);
    EXPECT_FALSE(tasks().getMustSCount().has_value());
    EXPECT_EQ(tasks().getFreeFinishCount(), 0);
}

TEST_F(CampTaskData, TheInformationFillsTheCountsWithoutAttUpdates) {
    BusRecorder rec(tasks(), E::AttUpdate, E::TaskInfo, E::TaskListUpdate);
    info(300, {2}, kNow + 100, {task(kGrade1, State::Trigger)});
    // The board is announced before TaskInfo, so a TaskInfo listener can count on a filled list.
    EXPECT_EQ(rec.lines, (std::vector<std::string>{"TaskListUpdate", "TaskInfo"}));
    EXPECT_EQ(tasks().getFreeRefreshCount(), 1);
    EXPECT_EQ(tasks().getFreeAcceptCount(), 2);
    EXPECT_EQ(tasks().getFreeFinishCount(), 3);
    EXPECT_EQ(tasks().getCurFreshCount(), 4);
    EXPECT_EQ(tasks().getAwardTime(), kNow + 3600);
    EXPECT_EQ(tasks().getWeekCardTime(), kNow + 100);
    EXPECT_EQ(tasks().getTaskExp(), 300);
}

// Grade 4, state Trigger and no lock must hold together; each of the last three cases breaks one
// of them.
TEST_F(CampTaskData, APreciousTaskIsAnUnlockedOfferOfGradeFour) {
    struct Case {
        T::pt_camp_task record;
        bool precious;
    } cases[] = {
        {task(kGrade4, State::Trigger), true},
        {task(kGrade4, State::Trigger, 0, 3, 1), false},
        {task(kGrade4, State::Revice), false},
        {task(kGrade2, State::Trigger), false},
    };
    for (const Case& c : cases) {
        board({c.record});
        EXPECT_EQ(tasks().getHasPreciousTask(), c.precious) << c.record.ShortDebugString();
    }
}

// An id without a template is skipped and leaves no empty entry, so three ids give two rewards in
// the order sent.
TEST_F(CampTaskData, RewardsWithoutATemplateAreLeftOut) {
    board({task(kGrade1, State::Trigger, 0, 3, 0, {10006, 77777777, 10013})});
    const auto& rewards = tasks().getTaskList().front().getRewardList();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0]->getTid(), 10006);
    EXPECT_EQ(rewards[1]->getTid(), 10013);
    EXPECT_EQ(rewards[1]->getCount(), 5);
    EXPECT_EQ(tasks().getTaskAwardList(500002).size(), 2u);
    EXPECT_TRUE(tasks().getTaskAwardList(42).empty());
}

// A task with no table row stays on the board with colour 0, an empty title and no sub-tasks, so
// code that walks the board has to cope with an empty sub-task list.
TEST_F(CampTaskData, ATaskWithoutARowStaysWithoutStaticData) {
    board({task(kNoRow, State::Finish, 3, 3), task(kGrade1, State::Revice, 1, 3)});
    ASSERT_EQ(tasks().getTaskList().size(), 2u);
    const CampTaskVo& orphan = tasks().getTaskList().front();
    EXPECT_EQ(orphan.getColor(), 0);
    EXPECT_TRUE(orphan.getTitle().empty());
    EXPECT_TRUE(orphan.getTaskIDList().empty());
    EXPECT_TRUE(t.log().contains("camp_task_detail has no row for faction task\t99999"));

    // The finished orphan does not answer for the quest; the first sub-task of 10000 does.
    EXPECT_FALSE(tasks().hasTaskFinish(TaskVo(500003, State::Finish)));
    EXPECT_TRUE(tasks().isFirstTask(TaskVo(500001, State::Revice)));
    EXPECT_FALSE(tasks().isFirstTask(TaskVo(500002, State::Revice)));
}

// A quest counts as finished when its own state is Finish, it is the last sub-task of a board task
// and that task's progress is at its maximum. The first-task query wants sub-task 500001 in the
// accepted state.
TEST_F(CampTaskData, TheQuestQueries) {
    board({task(kGrade1, State::Revice, 3, 3), task(kGrade2, State::Trigger, 0, 3)});
    EXPECT_TRUE(tasks().hasTaskFinish(TaskVo(500003, State::Finish))) << "the last sub-task, progress at max";
    EXPECT_FALSE(tasks().hasTaskFinish(TaskVo(500003, State::Revice)));
    EXPECT_FALSE(tasks().hasTaskFinish(TaskVo(500002, State::Finish))) << "not the last sub-task";
    // 20000 runs the same sub-tasks as 10000 and is still offered.
    EXPECT_TRUE(tasks().isFirstTask(TaskVo(500001, State::Revice)));
    EXPECT_FALSE(tasks().isFirstTask(TaskVo(500001, State::Finish)));
}

} // namespace
