/*
 * Checks when a template may be gathered, using the shipped condition table and tasks put straight
 * into the task manager. A row lists task ids; the gate opens once one of them is held in the
 * accepted state with a sub-task targeting that template, and a template without a row is open to
 * everyone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/CombatSupport.h"
#include "core/global/ConfigManager.h"
#include "game/fight/model/FightManager.h"
#include "game/task/model/TaskManager.h"

namespace {

using TaskConst::TaskState;

// Over the shipped `gather_condition`.
struct Gather : CombatScene {
    FightManager& fm() { return app.module<FightManager>(); }
    // Makes one sub-task per target id. The list is built first and then moved into the task,
    // which the manager receives as a whole.
    void accept(int64_t task, TaskState state, std::vector<int64_t> targets) {
        std::vector<SubTaskVo> subs;
        for (int64_t id : targets) {
            subs.emplace_back(id);
        }
        app.module<TaskManager>().setAcceptTaskData(TaskVo(task, state, std::move(subs)));
    }
};

std::vector<int64_t> taskIds(const cfg::View& row) {
    std::vector<int64_t> out;
    const cfg::View list = row.getTable("condition_task");
    // Config lists count from 1, so the loop runs up to and including size(). Order and duplicates
    // are kept.
    for (size_t i = 1; i <= list.size(); ++i) {
        out.push_back(list.getTable(static_cast<int64_t>(i)).getInt("task_id"));
    }
    return out;
}

} // namespace

TEST(Gather, TheShippedTableLoadsWithItsTellingRows) {
    Gather t;
    EXPECT_EQ(taskIds(ConfigManager::getConfig("gather_condition", 101402)), (std::vector<int64_t>{101007, 5010012}));
    EXPECT_EQ(taskIds(ConfigManager::getConfig("gather_condition", 102427)), (std::vector<int64_t>{102172, 102172}));
    EXPECT_EQ(taskIds(ConfigManager::getConfig("gather_condition", 101420)), (std::vector<int64_t>{101084}));
    EXPECT_EQ(taskIds(ConfigManager::getConfig("gather_condition", 102405)).size(), 4u);
}

TEST(Gather, AnIdWithoutARowMayAlwaysBeGathered) {
    Gather t;
    EXPECT_TRUE(t.fm().canGather(424242));
    t.accept(101007, TaskState::Fail, {424242});
    EXPECT_TRUE(t.fm().canGather(424242));
}

TEST(Gather, OneAcceptedQuestTargetingTheTemplateIsEnough) {
    struct Case {
        const char* name;
        int64_t task;
        TaskState state;
        std::vector<int64_t> targets;
        bool may;
    };
    // Task 0 means nothing is accepted. Row 101402 lists 101007 and 5010012, so the passing case
    // proves that the second listed task and the second sub-task target are both searched.
    for (const Case& c : {Case{"none held", 0, TaskState::Revice, {}, false},
                          Case{"the second of two", 5010012, TaskState::Revice, {8001, 101402}, true},
                          Case{"past accepted", 5010012, TaskState::Finish, {101402}, false},
                          Case{"failed", 101007, TaskState::Fail, {101402}, false},
                          Case{"other templates", 101007, TaskState::Revice, {101403, 8001}, false}}) {
        Gather t;
        if (c.task != 0) {
            t.accept(c.task, c.state, c.targets);
        }
        EXPECT_EQ(t.fm().canGather(101402), c.may) << c.name;
    }
}

TEST(Gather, TheLaterRowOf101420Governs) {
    Gather t;
    // Both quests target the template but are missing from its loaded row, which names 101084
    // alone, so the gate stays shut until that one is accepted.
    t.accept(101069, TaskState::Revice, {101420});
    t.accept(5010020, TaskState::Revice, {101420});
    EXPECT_FALSE(t.fm().canGather(101420));
    t.accept(101084, TaskState::Revice, {101420});
    EXPECT_TRUE(t.fm().canGather(101420));
}

TEST(Gather, AQuestListedTwiceCountsAsOne) {
    Gather t;
    EXPECT_FALSE(t.fm().canGather(102427));
    t.accept(102172, TaskState::Revice, {102427});
    EXPECT_TRUE(t.fm().canGather(102427));
}
