/*
 * Checks lookups in the unlock, quest and chat models on a client without windows. The tests fill
 * a manager through its setters and query it again after each change, so results must follow the
 * store at once. Lookups that find nothing return null. The chat test joins two managers: channel
 * visibility is read from ChatManager while the unlocks are made in ModuleOpenManager.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/chat/model/ChatConsts.h"
#include "game/chat/model/ChatManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/task/TaskConst.h"
#include "game/task/model/TaskFlowManager.h"
#include "game/task/model/TaskManager.h"
#include "support/client/ClientFixture.h"

namespace {

// The icon name is filled in even when areaSort is 0, so areaSort alone marks a function as having
// no place on the HUD.
ModuleOpenVo unlockRecord(int64_t functionId, int64_t level, int64_t areaSort) {
    ModuleOpenVo::Fields f;
    f.tid = functionId;
    f.openLevel = level;
    ModuleOpenVo::HudFields hud;
    hud.areaSort = areaSort;
    hud.icon = "icon" + std::to_string(functionId);
    return ModuleOpenVo(f, hud);
}

// Whether a function is open is kept by the manager and not by the record, so a row carries it
// separately.
struct Unlock {
    int64_t id;
    int64_t level;
    int64_t areaSort;
    bool open;
};

} // namespace

TEST(NextOpenModule, TheLockedHudFunctionOfTheLowestLevelComesNext) {
    struct Case {
        const char* name;
        std::vector<Unlock> records;
        std::optional<int64_t> next;
    };
    // Level decides before id, and neither insertion order nor areaSort counts. Levels 30, 20 and
    // 25 give 3002. In the tie at level 20, 3005 is added first and has the lower areaSort, yet
    // 3004 wins.
    const std::vector<Case> cases{
        {"no records", {}, std::nullopt},
        {"lowest level", {{3001, 30, 11, false}, {3002, 20, 12, false}, {3003, 25, 13, false}}, 3002},
        {"open ones are skipped", {{3001, 10, 11, true}, {3002, 20, 12, false}}, 3002},
        {"no HUD icon is skipped", {{3001, 10, 0, false}, {3002, 20, 12, false}}, 3002},
        {"a tie takes the lower id", {{3005, 20, 11, false}, {3004, 20, 12, false}}, 3004},
        {"all open", {{3001, 10, 11, true}, {3002, 20, 12, true}}, std::nullopt},
    };
    for (const Case& c : cases) {
        // A fresh client per row, as records of an earlier row would otherwise still be
        // candidates.
        ClientFixture t{Start::NoWindows};
        ModuleOpenManager& unlock = t.module<ModuleOpenManager>();
        for (const Unlock& u : c.records) {
            unlock.setModuleOpenCfg(unlockRecord(u.id, u.level, u.areaSort));
            unlock.setModuleOpen(u.id, u.open);
        }
        const ModuleOpenVo* next = unlock.getNextOpenModuleVo();
        // Comparing presence first ends the test on a mismatch, so below a non-null result the
        // expected value can be dereferenced.
        ASSERT_EQ(next != nullptr, c.next.has_value()) << c.name;
        if (next) {
            EXPECT_EQ(next->getTid(), *c.next) << c.name;
        }
    }
}

TEST(NextOpenModule, UnlockingTheNextMovesOnToTheOneAfter) {
    ClientFixture t{Start::NoWindows};
    ModuleOpenManager& unlock = t.module<ModuleOpenManager>();
    unlock.setModuleOpenCfg(unlockRecord(3001, 10, 11));
    unlock.setModuleOpenCfg(unlockRecord(3002, 20, 12));
    ASSERT_NE(unlock.getNextOpenModuleVo(), nullptr);
    EXPECT_EQ(unlock.getNextOpenModuleVo()->getTid(), 3001);
    // Opening the function is enough to move on; the records are not set again. Once both are open
    // there is no candidate left and the lookup gives null.
    unlock.setModuleOpen(3001, true);
    ASSERT_NE(unlock.getNextOpenModuleVo(), nullptr);
    EXPECT_EQ(unlock.getNextOpenModuleVo()->getTid(), 3002);
    unlock.setModuleOpen(3002, true);
    EXPECT_EQ(unlock.getNextOpenModuleVo(), nullptr);
}

TEST(QuestService, HeldQuestsAndFlowRecordsAreFoundByIdAndReplaced) {
    ClientFixture t{Start::NoWindows};
    TaskManager& tasks = t.module<TaskManager>();
    EXPECT_EQ(tasks.getTaskById(7), nullptr);

    TaskVo task(7, TaskConst::TaskState::Revice, {SubTaskVo(501, TaskConst::TaskEvent::Talk)});
    task.setGuideShowType(TaskConst::TaskGuideType::NormalTask);
    task.setShowCloseGuide(true);
    tasks.setTask(task);
    const TaskVo* held = tasks.getTaskById(7);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getGuideShowType(), TaskConst::TaskGuideType::NormalTask);
    EXPECT_TRUE(held->getShowCloseGuide());
    // Not set on this quest, so it must keep its default of false.
    EXPECT_FALSE(held->getAutoSubmit());
    ASSERT_EQ(held->getSubTaskList().size(), 1u);
    EXPECT_EQ(held->getSubTaskList()[0].getEventType(), TaskConst::TaskEvent::Talk);
    // Held is not the same as accepted: the accepted list is its own.
    EXPECT_EQ(tasks.getAcceptTaskDataById(7), nullptr);

    // Setting a quest with an id already held replaces the entry. The quest is looked up afresh
    // afterwards and the earlier pointer is no longer used.
    tasks.setTask(TaskVo(7, TaskConst::TaskState::Finish));
    ASSERT_NE(tasks.getTaskById(7), nullptr);
    EXPECT_EQ(tasks.getTaskById(7)->getState(), TaskConst::TaskState::Finish);
    tasks.removeTask(7);
    EXPECT_EQ(tasks.getTaskById(7), nullptr);

    EXPECT_FALSE(tasks.getPassivityInterruptGuide());
    tasks.setPassivityInterruptGuide(true);
    EXPECT_TRUE(tasks.getPassivityInterruptGuide());

    TaskFlowManager& flows = t.module<TaskFlowManager>();
    // Flow records live in a manager of their own, with their own ids: nothing was stored there
    // for quest 7 by the calls above.
    EXPECT_EQ(flows.getTaskFlowBaseVo(7), nullptr);
    flows.setTaskFlowBaseVo(TaskFlowBaseVo(7));
    EXPECT_NE(flows.getTaskFlowBaseVo(7), nullptr);
    EXPECT_EQ(flows.getTaskFlowBaseVo(8), nullptr);
}

TEST(QuestService, AQuestOfATypeIsTheHeldOneOfTheSmallestId) {
    ClientFixture t{Start::NoWindows};
    TaskManager& tasks = t.module<TaskManager>();
    EXPECT_EQ(tasks.getTaskVoByType(TaskConst::TaskType::Main), nullptr);
    // Id 3 is the smallest of all the quests held here, so it would win the search for Main if the
    // type were not filtered before ids are compared.
    TaskVo daily(3);
    daily.setType(TaskConst::TaskType::DevilActivity, TaskConst::TaskSubType::DevilActivity_DevilSquare);
    tasks.setTask(daily);
    EXPECT_EQ(tasks.getTaskVoByType(TaskConst::TaskType::Main), nullptr);
    // Quests built without setType count as Main. 12 goes in before 9, so returning the first one
    // stored would fail.
    tasks.setTask(TaskVo(12));
    tasks.setTask(TaskVo(9));
    ASSERT_NE(tasks.getTaskVoByType(TaskConst::TaskType::Main), nullptr);
    EXPECT_EQ(tasks.getTaskVoByType(TaskConst::TaskType::Main)->getTaskId(), 9);
    EXPECT_EQ(tasks.getTaskVoByType(TaskConst::TaskType::DevilActivity)->getTaskId(), 3);
}

TEST(ChatChannels, FactionAndTeamChannelsShowOnlyWhileTheirFunctionIsUnlocked) {
    ClientFixture t{Start::NoWindows};
    ChatManager& chat = t.module<ChatManager>();
    ModuleOpenManager& unlock = t.module<ModuleOpenManager>();
    using enum ChatConsts::Channels;
    // Checked before anything is unlocked: these four channels depend on no function.
    for (ChatConsts::Channels always : {World, Near, System, All}) {
        EXPECT_TRUE(chat.checkChannelIsShow(always)) << ChatConsts::id(always);
    }
    EXPECT_FALSE(chat.checkChannelIsShow(Camp));
    EXPECT_FALSE(chat.checkChannelIsShow(Team));
    // One unlock opens one channel. Camp follows Forces, and Team stays hidden until its own
    // function is opened.
    unlock.setModuleOpen(ModuleOpenConst::FunctionId::Forces, true);
    EXPECT_TRUE(chat.checkChannelIsShow(Camp));
    EXPECT_FALSE(chat.checkChannelIsShow(Team));
    unlock.setModuleOpen(ModuleOpenConst::FunctionId::Team, true);
    EXPECT_TRUE(chat.checkChannelIsShow(Team));
}
