/*
 * Checks CoolManager, which keeps one entry per key: the skill's group, or the skill's own id
 * where the group is 0. A start stores an entry and tells it; a sweep on a frame timer then tells
 * the progress, ends entries whose time has passed and stops when none are left. Whether a skill
 * is still blocked and whether its entry still exists are separate questions with separate
 * answers. The fixture registers its skills first, since a start needs their group and cooldown,
 * and its ear notes the events in order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/common/ScriptError.h"
#include "core/common/Timer.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "game/cool/CoolManager.h"
#include "game/debug/model/DebugManager.h"
#include "game/role/model/RoleManager.h"
#include "game/skill/model/SkillManager.h"
#include "support/ErrorText.h"
#include "support/client/ClientFixture.h"

namespace {

using E = CoolManager::LocalEvent;

// What the cooldown registry told, in order.
struct CoolTestEar : Lifetime {
    std::vector<std::string> told;
    // Copies taken when the start was told, so they show the entry as it was then, whatever the
    // sweep does to it later.
    std::vector<CoolEntry> starts;
    std::vector<int64_t> ends;
    std::vector<double> percents;
    // Runs inside the end event, so a case can start or clear cooldowns while the sweep is still
    // under way.
    std::function<void(int64_t)> onEndDo;
    CoolManager* cool = nullptr;
    // Whether the entry could be read while its end was told.
    std::vector<bool> readableAtEnd;

    void onStart(const CoolEntry& e, int64_t key) {
        starts.push_back(e);
        told.push_back("start " + std::to_string(key));
    }
    void onChange(const CoolEntry& e) { percents.push_back(e.percent); }
    void onEnd(int64_t key) {
        ends.push_back(key);
        told.push_back("end " + std::to_string(key));
        if (cool) {
            readableAtEnd.push_back(cool->getCoolData(key) != nullptr);
        }
        // Comes last because the hook may restart or clear keys. A clear made there calls onEnd
        // again before this call returns, so noting the key first keeps the ends in the order they
        // were told.
        if (onEndDo) {
            onEndDo(key);
        }
    }
};

struct CoolTest : ::testing::Test {
    ClientFixture app{Start::Loaded};
    CoolTestEar ear;

    CoolTest() {
        cool().addEventListener<&CoolTestEar::onStart>(E::COOL_SKILL_START, &ear);
        cool().addEventListener<&CoolTestEar::onChange>(E::COOL_SKILL_CHANGE, &ear);
        cool().addEventListener<&CoolTestEar::onEnd>(E::COOL_SKILL_END, &ear);
        ear.cool = &cool();
        // Skills 11 and 12 share group 900; 21 and 22 are their own groups.
        addSkill(11, 900, 5000);
        addSkill(12, 900, 8000);
        addSkill(21, 0, 5000);
        addSkill(22, 0, 3000);
    }
    CoolManager& cool() { return app.module<CoolManager>(); }
    int64_t now() { return app.game().getTimer(); }
    // Counts the frame timers of the whole client, so the cases compare with a number taken at
    // their start and not with zero.
    size_t frameTimers() { return app.game().timer().frameTimerCount(); }
    // The skill manager is given the list as a whole, so the fixture keeps every skill added so
    // far and passes them all again.
    void addSkill(int64_t id, int64_t group, int64_t cdMs) {
        skills.push_back(SkillVo{.tid = id, .level = 1, .gcdGroup = group, .cdTime = cdMs});
        app.module<SkillManager>().setSkillVoList(skills);
    }
    // Runs frames until the next would start at the time (ms since start) or later.
    void runFramesTo(int64_t ms) {
        // A frame moves the clock on by its own pace, so the time reached may lie a little past
        // the one asked for. No frame starts at or after that time.
        while (now() < ms) {
            app.frames(1);
        }
    }
    // Moves the clock on without running a frame.
    void wait(int64_t ms) { app.clock().advanceMs(ms); }

    std::vector<SkillVo> skills;
};

} // namespace

TEST_F(CoolTest, SkillsOfOneGroupShareTheirCooldown) {
    cool().coolSkill(11);
    EXPECT_TRUE(cool().isCoolSkill(11));
    EXPECT_TRUE(cool().isCoolSkill(12)) << "the same group";
    ASSERT_NE(cool().getCoolData(12), nullptr);
    EXPECT_EQ(cool().getCoolData(12), cool().getCoolData(11));
    EXPECT_EQ(cool().getCoolData(12)->skillId, 11) << "the starter's";
    // Skill 12 was not started itself. It reads the entry of 11 and so shows 5,000, not the 8,000
    // of its own record.
    EXPECT_EQ(cool().getCoolData(12)->coolTime, 5000) << "the starter's full cooldown";
    EXPECT_EQ(ear.told, std::vector<std::string>{"start 900"}) << "keyed by the group";

    cool().coolSkill(21);
    EXPECT_TRUE(cool().isCoolSkill(21));
    EXPECT_FALSE(cool().isCoolSkill(22)) << "group 0: each skill its own key";
    EXPECT_EQ(cool().getCoolData(22), nullptr);
    EXPECT_EQ(ear.told.back(), "start 21");
}

TEST_F(CoolTest, AFullCooldownEndsAtItsTimeAndIsToldAtTheFirstSweepFromThen) {
    const size_t timers = frameTimers();
    cool().coolSkill(21);
    const int64_t t = now();
    ASSERT_EQ(ear.starts.size(), 1u);
    EXPECT_EQ(ear.starts[0].startTime, t);
    EXPECT_EQ(ear.starts[0].endTime, t + 5000);
    EXPECT_DOUBLE_EQ(ear.starts[0].percent, 0);
    EXPECT_FALSE(ear.starts[0].isEnd);
    EXPECT_EQ(frameTimers(), timers + 1) << "the sweep runs while an entry exists";

    // No frame runs here, so the answer has to come from comparing the clock with the end time and
    // not from the last sweep.
    wait(4999);
    EXPECT_TRUE(cool().isCoolSkill(21)) << "T + 4,999";
    // The sweep runs at T + 4,999, one millisecond too early to end the entry, and the frame then
    // carries the clock past T + 5,000. This opens the gap checked below, where the skill is ready
    // but its entry waits for the next sweep.
    app.frames(1); // a sweep at T + 4,999
    EXPECT_TRUE(ear.ends.empty());
    ASSERT_FALSE(ear.percents.empty());
    EXPECT_NEAR(ear.percents.back(), 4999.0 / 5000.0, 1e-9);
    EXPECT_GE(now(), t + 5000) << "the frame pace moved the clock on";
    EXPECT_FALSE(cool().isCoolSkill(21)) << "from T + 5,000";
    EXPECT_NE(cool().getCoolData(21), nullptr) << "until the sweep ends it";

    app.frames(1);
    EXPECT_EQ(ear.ends, std::vector<int64_t>{21});
    EXPECT_EQ(ear.readableAtEnd, std::vector<bool>{true}) << "told while it can still be read";
    EXPECT_EQ(cool().getCoolData(21), nullptr);
    EXPECT_EQ(frameTimers(), timers) << "no sweep once nothing cools down";
    // Further frames must not tell the same end again.
    app.frames(3);
    EXPECT_EQ(ear.ends.size(), 1u);
}

TEST_F(CoolTest, ARemainingTimeEndsTheCoolingButNotTheEntry) {
    // The second argument is the time left. It sets when the skill is ready, here after 2,000 ms,
    // while the entry itself lives for the full 5,000 of skill 21.
    cool().coolSkill(21, 2000);
    const int64_t t = now();
    EXPECT_EQ(ear.starts.at(0).endTime, t + 2000);
    wait(1999);
    EXPECT_TRUE(cool().isCoolSkill(21));
    wait(1);
    EXPECT_FALSE(cool().isCoolSkill(21)) << "from T + 2,000";
    runFramesTo(t + 4990);
    ASSERT_NE(cool().getCoolData(21), nullptr) << "readable until the full cooldown passed";
    ASSERT_FALSE(ear.percents.empty());
    // Measured against the full cooldown, 0.9 is reached at T + 4,500, which leaves room for the
    // last sweep to fall some way before T + 4,990.
    EXPECT_GT(ear.percents.back(), 0.9) << "its progress is told past the remaining time";
    EXPECT_TRUE(ear.ends.empty());
    runFramesTo(t + 5000);
    // runFramesTo stops before a frame starts at T + 5,000, so one more frame is needed for the
    // sweep that ends the entry.
    app.frames(1);
    EXPECT_EQ(ear.ends, std::vector<int64_t>{21});
    EXPECT_EQ(cool().getCoolData(21), nullptr);
}

TEST_F(CoolTest, ARemainingTimeLongerThanTheFullCooldownLastsToItsEnd) {
    // The entry lasts until the later of the two times, here 7,000 over 3,000. At T + 6,999 the
    // plain quotient would be about 2.33, so the progress has to be capped at 1.
    cool().coolSkill(22, 7000); // full cooldown 3,000 ms
    const int64_t t = now();
    wait(6999);
    EXPECT_TRUE(cool().isCoolSkill(22));
    app.frames(1); // a sweep at T + 6,999, long after the full cooldown
    EXPECT_TRUE(ear.ends.empty()) << "the end is told when the skill is ready";
    EXPECT_DOUBLE_EQ(ear.percents.back(), 1.0) << "the progress stops at full";
    EXPECT_GE(now(), t + 7000);
    app.frames(1);
    EXPECT_EQ(ear.ends, std::vector<int64_t>{22});
}

TEST_F(CoolTest, ARemainingTimeOfZeroClearsTheKey) {
    const size_t timers = frameTimers();
    cool().coolSkill(11);
    ear.told.clear();
    // Skill 12 shares key 900 with 11, so a time of 0 for 12 clears the cooldown that 11 started.
    cool().coolSkill(12, 0);
    EXPECT_EQ(ear.told, std::vector<std::string>{"end 900"}) << "one end and no start";
    EXPECT_FALSE(cool().isCoolSkill(11));
    EXPECT_EQ(cool().getCoolData(11), nullptr);
    app.frames(2);
    EXPECT_EQ(ear.told.size(), 1u);
    EXPECT_EQ(frameTimers(), timers) << "the sweep stopped when it found nothing";
}

TEST_F(CoolTest, ClearingTellsTheEndEvenWithoutAnEntryAndIgnoresIdZero) {
    // Skill 22 was not cooling, yet its end is told. A listener cannot take an end as proof of an
    // earlier start.
    cool().clearSkillCD(22);
    cool().clearSkillCD(0);
    EXPECT_EQ(ear.told, std::vector<std::string>{"end 22"});
    EXPECT_FALSE(cool().isCoolSkill(0));
    EXPECT_EQ(cool().getCoolData(0), nullptr);
    // Clearing id 0 or asking about it is harmless, but starting it is an error.
    EXPECT_EQ(errorOf([&] { cool().coolSkill(0); }), "不能冷却一个id为0的技能");
}

TEST_F(CoolTest, AReplacedEntryEndsWithoutItsEndEvent) {
    cool().coolSkill(11);
    wait(1000);
    // The new start replaces the entry of 11 outright: the key now has the 8,000 of skill 12, not
    // the 4,000 that were left. Listeners get two starts for one key with no end between them and
    // must treat the second as a fresh beginning.
    cool().coolSkill(12);
    EXPECT_EQ(ear.told, (std::vector<std::string>{"start 900", "start 900"}));
    EXPECT_EQ(cool().getCoolData(11)->skillId, 12);
    EXPECT_EQ(cool().getCoolData(11)->coolTime, 8000);
}

TEST_F(CoolTest, WithoutTheCooldownCheckNothingCoolsButEntriesAndEventsGoOn) {
    // The switch changes the answer of isCoolSkill and nothing else seen here: the entry, its
    // progress and both events stay.
    app.module<DebugManager>().CheckCD = false;
    cool().coolSkill(21);
    EXPECT_FALSE(cool().isCoolSkill(21));
    EXPECT_NE(cool().getCoolData(21), nullptr);
    app.advance(5.1);
    EXPECT_EQ(ear.told, (std::vector<std::string>{"start 21", "end 21"}));
    EXPECT_FALSE(ear.percents.empty());
}

TEST_F(CoolTest, ASkillWithoutARecordIsLoggedAndDoesNotCool) {
    const size_t timers = frameTimers();
    // The fixture has no skill 777, so there is no group or cooldown to start from. Unlike id 0,
    // this is logged and the call returns.
    cool().coolSkill(777);
    EXPECT_TRUE(ear.told.empty());
    EXPECT_EQ(cool().getCoolData(777), nullptr);
    EXPECT_FALSE(cool().isCoolSkill(777));
    EXPECT_EQ(frameTimers(), timers);
    EXPECT_TRUE(app.log().contains("777")) << "an error names the skill";
}

TEST_F(CoolTest, AListenerMayRestartTheKeyWhileItsEndIsTold) {
    cool().coolSkill(21);
    ear.onEndDo = [this](int64_t key) {
        // onEnd has already noted the key, so the size is 1 during the first end. Without this
        // check each end would start the skill again and the case would never see it stop.
        if (ear.ends.size() == 1) {
            cool().coolSkill(key);
        }
    };
    app.advance(5.05);
    ASSERT_EQ(ear.ends, std::vector<int64_t>{21});
    // The listener stored a new entry under the key whose end was being told. The sweep must
    // remove only the old one, or the restarted cooldown would be lost.
    ASSERT_NE(cool().getCoolData(21), nullptr) << "the new entry is kept";
    EXPECT_TRUE(cool().isCoolSkill(21));
    EXPECT_EQ(ear.starts.size(), 2u);
    app.advance(5.05);
    EXPECT_EQ(ear.ends.size(), 2u);
}

TEST_F(CoolTest, AListenerMayClearOtherKeysDuringTheSweep) {
    const size_t timers = frameTimers();
    // At 3.05 s only skill 22, with 3,000 ms, is due; 21 and 11 have 5,000 each.
    cool().coolSkill(21);
    cool().coolSkill(22);
    cool().coolSkill(11);
    // The first end clears every other key: the sweep goes on over what is left.
    ear.onEndDo = [this](int64_t key) {
        // The clears tell ends of their own at once, from within this one, which gives 22, 21,
        // 900. Those nested calls carry other keys and do nothing here. The sweep may not rely on
        // entries it has yet to visit still being there.
        if (key == 22) {
            cool().clearSkillCD(21);
            cool().clearSkillCD(11);
        }
    };
    app.advance(3.05);
    EXPECT_EQ(ear.ends, (std::vector<int64_t>{22, 21, 900}));
    EXPECT_EQ(cool().getCoolData(21), nullptr);
    EXPECT_EQ(cool().getCoolData(11), nullptr);
    app.frames(2);
    EXPECT_EQ(frameTimers(), timers);
}

TEST_F(CoolTest, ARestartForgetsTheCooldownsAndAReconnectionKeepsThem) {
    cool().coolSkill(21);
    app.bus().dispatchEvent(Event::RECONNECTED);
    EXPECT_TRUE(cool().isCoolSkill(21));
    // Counted after the reconnection, so the comparison at the end covers the restart alone.
    const size_t told = ear.told.size();
    app.bus().dispatchEvent(Event::GAME_RESTARTED);
    EXPECT_FALSE(cool().isCoolSkill(21));
    EXPECT_EQ(cool().getCoolData(21), nullptr);
    EXPECT_EQ(ear.told.size(), told) << "forgotten without events";
}

TEST_F(CoolTest, TheRateFollowsTheCooldownAttributes) {
    struct Case {
        int64_t dec;
        int64_t inc;
        double rate;
    };
    RoleVo& role = app.module<RoleManager>().getRoleVo();
    // The decrease less the increase, in ten-thousandths, is put into 1 / (1 + net). 12,000 less
    // 2,000 is a net of 1, giving 0.5. A decrease of 50,000 would give 1 / 6, about 0.167, but is
    // held at 0.2. An increase of 10,000 alone would make the divisor 0, and the answer there is
    // 1.5.
    for (const Case& c : {Case{5000, 0, 1.0 / 1.5}, Case{50000, 0, 0.2}, Case{0, 10000, 1.5}, Case{3000, 3000, 1.0},
                          Case{0, 0, 1.0}, Case{12000, 2000, 0.5}}) {
        role.setCdAttrs(c.dec, c.inc);
        EXPECT_NEAR(cool().getCdRateValue(), c.rate, 1e-9) << c.dec << " " << c.inc;
    }
    role.setCdAttrs(5000, 0);
    cool().coolSkill(21);
    EXPECT_EQ(cool().getCoolData(21)->coolTime, 5000) << "not applied to the cooldown";
}

TEST_F(CoolTest, ThePanelMarksTheEntryItHasShownReady) {
    cool().coolSkill(21);
    CoolEntry* entry = cool().getCoolData(21);
    ASSERT_NE(entry, nullptr);
    // The mark is set in the stored entry itself, which is why a second lookup sees it. A restart
    // puts a new entry in its place and the mark goes with the old one; the pointer is not used
    // after that.
    entry->isEnd = true;
    EXPECT_TRUE(cool().getCoolData(21)->isEnd);
    cool().coolSkill(21);
    EXPECT_FALSE(cool().getCoolData(21)->isEnd) << "a new entry";
}
