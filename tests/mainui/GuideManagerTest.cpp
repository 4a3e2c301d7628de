/*
 * Checks how GuideManager moves through guides: which guide is current, which step it's on and
 * which guide came last. Tests set a guide and a step, then compare the recorded bus events and
 * the finished flag in user storage with what the move should have caused. Most of them run on a
 * small table of their own whose guides differ in step count and successor. The last test loads
 * the shipped table instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "game/guide/GuideConst.h"
#include "game/guide/GuideEvents.h"
#include "game/guide/model/GuideManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "support/BusRecorder.h"
#include "support/client/ClientFixture.h"

namespace {

using Lines = std::vector<std::string>;
namespace Type = GuideConst::GuideType;

// Guide 12 of four steps, 13 of one, 14 of two chaining into 7 (its successor written twice,
// the later value counting), 7 of three, and 20 owned by no task.
FixtureOptions guideRes() {
    return {.files = {{"config/guide.tbl", R"(return {
        [12] = { id = 5001, open_mode = 1, task_state = 2, is_restart = 1, module_id = 2020, relevance = 1,
                 guide_step = { { taskword = 1, open_module = 0, item_id = {} }, { taskword = 2, open_module = 0, item_id = {} },
                                { taskword = 3, open_module = 0, item_id = {} }, { taskword = 4, open_module = 0, item_id = {} } } },
        [13] = { id = 5002, open_mode = 2, task_state = 2, is_restart = 2, module_id = 0, open_trigger = 1,
                 guide_step = { { taskword = 1, open_module = 0, item_id = {} } } },
        [14] = { id = 5003, open_mode = 2, next_guide = 0, auto_openMenu = 1, is_endguide = 1,
                 guide_step = { { taskword = 1, open_module = 0, item_id = {} }, { taskword = 2, open_module = 0, item_id = {} } },
                 next_guide = 7 },
        [7] = { id = 5004, open_mode = 1, guide_step = { { taskword = 1, open_module = 0, item_id = {} },
                 { taskword = 2, open_module = 0, item_id = {} }, { taskword = 3, open_module = 0, item_id = {} } } },
        [20] = { id = 0, open_mode = 2, view = "BagView", guide_step = { { taskword = 1, open_module = 0, item_id = {} } } },
    })"}}};
}

// Member order matters: guide and bus both take their source from t, so t has to be built first
// and destroyed last. The recorder is given three events, and the exact comparisons in the tests
// cover these alone.
struct GuideManagerTest : ::testing::Test {
    ClientFixture t{guideRes(), Start::NoWindows};
    GuideManager& guide = t.module<GuideManager>();
    BusRecorder bus{t.bus(), Event::CLOSE_GUIDE_EFFECT, Event::GUIDE_EVENT_GUIDE_UPDATE, Event::GUIDE_MODULE_END};
    // Hands out the recorded lines and empties the recorder, so each check sees just what happened
    // since the one before it.
    Lines events() { return std::exchange(bus.lines, {}); }
    // An empty optional means the flag was never written, which the tests keep apart from a stored
    // false.
    std::optional<bool> stored(int64_t id) { return t.game().userStorage().getValueBool(GuideManager::storageKey(id)); }
    // Puts a guide on a step and forgets the events this caused. The continue flag is passed so
    // that the step may also be a guide's last one.
    void at(int64_t id, int64_t step) {
        guide.setCurrentGuideTid(id);
        guide.setCurrentGuideStepId(step, true);
        bus.clear();
    }
};

TEST_F(GuideManagerTest, TheRowsAndTheirFlags) {
    auto row = guide.getGuideBaseDicByGuideTid(12);
    ASSERT_TRUE(row);
    // Compares pointers: both look-ups must lead to the same row object, not to two equal copies.
    EXPECT_EQ(row, guide.getGuideBaseDicByTaskTid(5001));
    EXPECT_EQ(row->getGuideStepCount(), 4u);
    EXPECT_EQ(row->getOpenMode(), GuideConst::OpenModeType::NoTouch);
    EXPECT_TRUE(row->getIsResTart());
    EXPECT_TRUE(row->getRelevance());
    EXPECT_FALSE(row->getIsOpenTrigger());
    auto one = guide.getGuideBaseDicByGuideTid(13);
    EXPECT_FALSE(one->getIsResTart()); // 2 is no flag
    EXPECT_TRUE(one->getIsOpenTrigger());
    auto chained = guide.getGuideBaseDicByGuideTid(14);
    EXPECT_EQ(chained->getContinueNextGuide(), 7);
    EXPECT_TRUE(chained->getAutoOpenMenu());
    EXPECT_TRUE(chained->getTaskFinishIsEndGuide());
    // A guide of no task is found by its id only.
    EXPECT_EQ(guide.getGuideBaseDicByGuideTid(20)->getGuideView(), "BagView");
    // Guide 20 carries task id 0, which means no task, so asking for task 0 must not find it.
    EXPECT_EQ(guide.getGuideBaseDicByTaskTid(0), nullptr);
    EXPECT_EQ(guide.getGuideBaseDicByGuideTid(99), nullptr);
}

TEST_F(GuideManagerTest, AFourStepGuideReachesItsLastStepOnlyWithContinueAndFinishes) {
    at(12, 2);
    // A step from 2 to the last step without the continue flag is refused silently: the step stays
    // and no event goes out.
    guide.setCurrentGuideStepId(4);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 2);
    EXPECT_TRUE(events().empty());
    guide.setCurrentGuideStepId(4, true);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 4);
    EXPECT_EQ(events(), (Lines{"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"}));
    // Standing on the last step isn't finishing. The flag is written only by the move past it, to
    // step 5 of 4.
    EXPECT_EQ(stored(12), std::nullopt);
    guide.setCurrentGuideStepId(5, true);
    // Finishing sends the end event alone, without the close and update pair that a step change
    // sends.
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_END nil"}));
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 0);
    // The finished guide isn't remembered as the last one, unlike after setCurrentGuideTid(0),
    // which does record the guide it leaves.
    EXPECT_EQ(guide.getLastGuideTid(), 0);
    // Written in the global group and saved: dropping unsaved changes keeps it.
    t.game().userStorage().discardUserDefault();
    EXPECT_EQ(stored(12), true);
    EXPECT_EQ(t.game().userStorage().getValueBool("guide12", UserStorage::kGlobal), true);
}

TEST_F(GuideManagerTest, StepMovesOfShortGuidesAndOfNone) {
    // One step: past it even without continue.
    at(13, 1);
    guide.setCurrentGuideStepId(2);
    EXPECT_EQ(events(), (Lines{"GUIDE_MODULE_END nil"}));
    EXPECT_EQ(stored(13), true);
    // No arguments on a guide of several steps: step 1.
    guide.setCurrentGuideTid(12);
    // The exact event list below also shows that choosing guide 12 sent none of the recorded
    // events. The step change did.
    guide.setCurrentGuideStepId();
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
    EXPECT_EQ(events(), (Lines{"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE nil"}));
    // No guide: nothing.
    guide.setCurrentGuideTid(0);
    guide.setCurrentGuideStepId(3, true);
    EXPECT_TRUE(events().empty());
    // A guide without a row: nothing.
    guide.setCurrentGuideTid(99);
    guide.setCurrentGuideStepId(1, true);
    EXPECT_TRUE(events().empty());
}

TEST_F(GuideManagerTest, PastTheLastStepAGuideChainsIntoItsSuccessor) {
    // Guide 12 is set first just to become the last guide, so the check at the end can tell
    // whether chaining overwrites it.
    guide.setCurrentGuideTid(12);
    guide.setCurrentGuideTid(14);
    guide.setCurrentGuideStepId(1, true);
    bus.clear();
    // Step 3 of a guide with two steps. As 14 has a successor, the manager goes to step 1 of guide
    // 7 instead of ending: the update event carries true, no finished flag is stored for 14, and
    // the last guide is still 12.
    guide.setCurrentGuideStepId(3, true);
    EXPECT_EQ(guide.getCurrentGuideTid(), 7);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
    EXPECT_EQ(events(), (Lines{"CLOSE_GUIDE_EFFECT", "GUIDE_EVENT_GUIDE_UPDATE true"}));
    EXPECT_EQ(stored(14), std::nullopt);
    EXPECT_EQ(guide.getLastGuideTid(), 12);
}

TEST_F(GuideManagerTest, TheCurrentGuideTidKeepsTheLastGuideAndTheStep) {
    at(12, 3);
    // Changing from one guide to another keeps the step number, here 3 although guide 14 has two
    // steps. Only guide 0 clears it, so whoever starts a guide has to set its step too.
    guide.setCurrentGuideTid(14);
    EXPECT_EQ(guide.getLastGuideTid(), 12);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 3);
    guide.setCurrentGuideTid(0);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 0);
    EXPECT_EQ(guide.getLastGuideTid(), 14);
}

TEST_F(GuideManagerTest, ABossModeGuideUnderWayCountsTheLastGuideForThePersonalBoss) {
    namespace F = ModuleOpenConst::FunctionId;
    guide.setCurrentGuideTid(Type::SingleBoss);
    // The current guide is now Pet and the last one SingleBoss, so the personal boss matches
    // through the last guide. The heart boss has no such link and stays false.
    guide.setCurrentGuideTid(Type::Pet);
    EXPECT_TRUE(guide.getConsistentGuide(F::SingleBoss));
    EXPECT_FALSE(guide.getConsistentGuide(F::HeartBoss));
    // Now Pet is the last guide, and SingleBossAgain2 doesn't count as a personal boss guide
    // itself, so neither of the two gives a match.
    guide.setCurrentGuideTid(Type::SingleBossAgain2);
    EXPECT_FALSE(guide.getConsistentGuide(F::SingleBoss));
    guide.setCurrentGuideTid(Type::Demons3);
    EXPECT_TRUE(guide.getConsistentGuide(F::HeartBoss));
    guide.setCurrentGuideTid(Type::GrowDup2);
    EXPECT_TRUE(guide.getConsistentGuide(F::GrowDup));
    EXPECT_FALSE(guide.getConsistentGuide(F::Rank));
    for (int64_t id :
         {Type::SingleBoss, Type::SingleBoss2, Type::SingleBoss3, Type::SingleBoss4, Type::SingleBossAgain}) {
        EXPECT_TRUE(GuideManager::isSingleBossGuide(id)) << id;
    }
    EXPECT_FALSE(GuideManager::isSingleBossGuide(Type::SingleBossAgain2));
}

TEST_F(GuideManagerTest, ResetRebuildsTheRowsAndKeepsTheLastGuide) {
    // Keeps the old row alive through the reset, both to prove that new row objects were made and
    // to read from the old one afterwards.
    auto before = guide.getGuideBaseDicByGuideTid(12);
    at(12, 2);
    // Moves on from 12 so that the last guide isn't zero. Otherwise the check that reset keeps it
    // would prove nothing.
    guide.setCurrentGuideTid(14);
    guide.setOpenTriggerInfo(before);
    guide.setFlyIconStateGuideTid(14);
    guide.setShowRidePetGuide(true);
    guide.setMainTaskHaveGuideType(GuideConst::MainTaskHaveGuideType::PlaceBoss_Quick);
    guide.reset();
    EXPECT_EQ(guide.getCurrentGuideTid(), 0);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 0);
    EXPECT_EQ(guide.getLastGuideTid(), 12);
    EXPECT_EQ(guide.getOpenTriggerInfo(), nullptr);
    EXPECT_EQ(guide.getFlyIconStateGuideTid(), std::nullopt);
    EXPECT_FALSE(guide.getShowRidePetGuide());
    EXPECT_EQ(guide.getMainTaskHaveGuideType(), std::nullopt);
    // Fresh rows; one held from before still reads.
    EXPECT_NE(guide.getGuideBaseDicByGuideTid(12), before);
    EXPECT_EQ(before->getGuideStepCount(), 4u);
}

TEST_F(GuideManagerTest, TheFinishedFlagIsReadButAnswersNothing) {
    at(13, 1);
    guide.setCurrentGuideStepId(2);
    ASSERT_EQ(stored(13), true);
    // Asking is harmless and answers nothing; a finished guide runs again on its task.
    guide.getGuideTidIsEndByGuideTid(13);
    guide.setCurrentGuideTid(13);
    // For a guide of one step, step 1 is also the last, yet it's accepted without the continue
    // flag, and the stored finished flag doesn't block it.
    guide.setCurrentGuideStepId(1);
    EXPECT_EQ(guide.getCurrentGuideStepId(), 1);
}

TEST(GuideTableTest, TheShippedTableLoads) {
    // No files are passed in, so the manager reads the shipped table and not the small one above.
    ClientFixture t{Start::NoWindows};
    auto& guide = t.module<GuideManager>();
    for (int64_t id : {1, 2, 3, 4, 5, 36, 79}) {
        ASSERT_TRUE(guide.getGuideBaseDicByGuideTid(id)) << id;
        EXPECT_EQ(guide.getGuideBaseDicByGuideTid(id)->getContinueNextGuide(), 0);
        EXPECT_EQ(guide.getGuideBaseDicByGuideTid(id)->getTaskState(), 2);
    }
    EXPECT_EQ(guide.getGuideBaseDicByGuideTid(1)->getGuideStepCount(), 6u);
    EXPECT_EQ(guide.getGuideBaseDicByTaskTid(200156)->getModuleTid(), 2043);
    EXPECT_EQ(guide.getGuideBaseDicByGuideTid(3)->getTaskTid(), 0);
    EXPECT_TRUE(guide.getGuideBaseDicByGuideTid(5)->getAutoOpenMenu());
    // The named guides stand apart from the shipped keys.
    for (int64_t id : GuideConst::kGuideTypeValues) {
        EXPECT_EQ(guide.getGuideBaseDicByGuideTid(id), nullptr) << id;
    }
}

} // namespace
