/*
 * Exercises the debug module's switches, its skill recorder and its log lists through a loaded
 * client. The switches are plain members that a test writes directly, after which it watches how a
 * restart event, skillRecord or addLog responds. Every test builds its own fixture, so a switch
 * turned on in one test does not carry over to the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "game/debug/model/DebugManager.h"
#include "support/client/ClientFixture.h"

namespace {

struct DebugSwitchTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    DebugManager& debug() { return app.module<DebugManager>(); }
};

} // namespace

TEST_F(DebugSwitchTest, TheSwitchesStartAsTheFightExpects) {
    EXPECT_TRUE(debug().CheckCD);
    EXPECT_FALSE(debug().isGm);
    EXPECT_FALSE(debug().RECORD_SKILL);
    EXPECT_EQ(DebugManager::DebugLogType::Fight, 400);
    EXPECT_EQ(DebugManager::DebugLogType::ShrinkState, 800);
}

TEST_F(DebugSwitchTest, GmRightsGoWithARestartAndTheOtherSwitchesStay) {
    debug().isGm = true;
    debug().CheckCD = false;
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(debug().isGm);
    EXPECT_FALSE(debug().CheckCD);
}

TEST_F(DebugSwitchTest, SkillsAreCountedOnlyWhileRecording) {
    debug().skillRecord(101);
    EXPECT_TRUE(debug().getSkillRecord().empty());
    EXPECT_EQ(debug().getRecordTime(), std::nullopt);

    // Moves the clock before recording begins, and again between the casts, so that the noted time
    // can belong to the first counted cast alone. Of the four casts of 101 in this test, the two
    // made with the switch on are counted.
    app.advance(2);
    debug().RECORD_SKILL = true;
    const int64_t start = app.game().getTimer();
    debug().skillRecord(101);
    app.advance(1);
    debug().skillRecord(102);
    debug().skillRecord(101);
    debug().RECORD_SKILL = false;
    debug().skillRecord(101);
    EXPECT_EQ(debug().getSkillRecord(), (std::map<int64_t, int64_t>{{101, 2}, {102, 1}}));
    EXPECT_EQ(debug().getRecordTime(), start) << "the first counted cast notes the time";
}

TEST_F(DebugSwitchTest, TheFightKindsKeepTheNewestFiveHundredAndOneEach) {
    using Type = DebugManager::DebugLogType;
    // Entries go in oldest first, so 600 Fight entries lose 1 to 99 and keep 100 to 600, which is
    // 501. ShrinkState gets exactly 501 and loses none, which pins the limit from both sides.
    for (int i = 1; i <= 600; ++i) {
        debug().addLog(Type::Fight, "fight", i);
        if (i <= 501) {
            debug().addLog(Type::ShrinkState, "shrink", i);
        }
    }
    struct Case {
        int type;
        std::string oldest;
        std::string newest;
    };
    for (const Case& c :
         {Case{Type::Fight, "fight\t100", "fight\t600"}, Case{Type::ShrinkState, "shrink\t1", "shrink\t501"}}) {
        auto list = debug().getLogListByType(c.type);
        ASSERT_EQ(list.size(), 501u) << c.type;
        EXPECT_EQ(list.front().content, c.oldest) << c.type;
        EXPECT_EQ(list.back().content, c.newest) << c.type;
    }
}
