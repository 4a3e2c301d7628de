/*
 * Checks the music stack together with the player that turns its top entry into sound. Entries are
 * ordered by priority, and the stack separately remembers which one is playing, because a forced
 * entry may play below the top. Moving to a lower priority fades the old track out over the new
 * entry's change time, and some entries then fade in. The tests insert and remove entries or send
 * game events, step the fades with ticks, and compare the engine's play history with the volume.
 * Every fade writes the model's volume, so the volume also tells how far a fade has come.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "game/audio/AudioConst.h"
#include "game/audio/AudioEvents.h"
#include "game/audio/SceneBGMController.h"
#include "game/audio/model/AudioManager.h"
#include "game/audio/model/SceneBGMManager.h"
#include "game/audio/model/vo/AudioVo.h"
#include "game/role/model/RoleManager.h"
#include "game/scene/SceneManager.h"
#include "game/setting/SettingsManager.h"
#include "support/OggWriter.h"
#include "support/client/ClientFixture.h"

namespace {

// The login and area music as shipped; the boss tracks as a boss table gives them; a step
// down of 2 s, a higher entry and one without a change time.
constexpr const char* kMusicTable = R"(return {
    ["101"] = { res = "music/music_huoshankou", priority = 0, change_time = 3, time = 261000, fadein = 4000 },
    ["102"] = { res = "music/music_DL", priority = 0, change_time = 3, time = 0, fadein = 0 },
    ["t_fade2"] = { res = "music/t_fade2", priority = 0, change_time = 2, time = 0, fadein = 0 },
    ["t_high"] = { res = "music/t_high", priority = 2, change_time = 3, time = 0, fadein = 0 },
    ["t_cut"] = { res = "music/t_cut", priority = 0, change_time = 0, time = 0, fadein = 0 },
    ["music_boss_random_1"] = { res = "music/boss_1", priority = 1, change_time = 3, time = 0, fadein = 0 },
    ["music_boss_random_2"] = { res = "music/boss_2", priority = 1, change_time = 3, time = 0, fadein = 0 },
    ["music_boss_random_3"] = { res = "music/boss_3", priority = 1, change_time = 3, time = 0, fadein = 0 },
    ["music_boss_random_4"] = { res = "music/boss_4", priority = 1, change_time = 3, time = 0, fadein = 0 },
    ["music_boss_random_5"] = { res = "music/boss_5", priority = 1, change_time = 3, time = 0, fadein = 0 },
    ["music_boss_random_6"] = { res = "music/boss_6", priority = 1, change_time = 3, time = 0, fadein = 0 },
})";

FixtureOptions musicRes() {
    FixtureOptions o;
    o.files.emplace_back("config/audio.tbl", kMusicTable);
    // The area track has to be as long as its table row says, 261 s, since it starts at a random
    // position. The others start from the beginning and can be short.
    o.files.emplace_back("sound/music/music_huoshankou.ogg", oggfile::vorbisSeconds(261));
    for (const char* name :
         {"music_DL", "t_fade2", "t_high", "t_cut", "boss_1", "boss_2", "boss_3", "boss_4", "boss_5", "boss_6"}) {
        o.files.emplace_back(std::string("sound/music/") + name + ".ogg", oggfile::vorbisSeconds(60));
    }
    return o;
}

std::string path(const char* file) { return std::string("sound/music/") + file + ".ogg"; }
const std::string kLogin = path("music_DL");
const std::string kArea = path("music_huoshankou");

struct MusicStack : ::testing::Test {
    ClientFixture t{musicRes(), Start::Loaded};

    SceneBGMManager& stack() { return t.module<SceneBGMManager>(); }
    SceneBGMController& player() { return t.module<SceneBGMController>(); }
    AudioManager& volumes() { return t.module<AudioManager>(); }
    SettingsManager& settings() { return t.module<SettingsManager>(); }
    double volume() { return volumes().getSoundVolume(); }
    // One fade period on from where the test stands, then a frame. The test acts between
    // frames, a frame's pace after the last one began, so this is what reaches the next tick
    // of a fade it started; a fade started inside a frame ticks in every call as well.
    void tick() {
        // The clock has to move before the frame runs, because the fade's tick is called inside
        // the frame once its time has come.
        t.clock().advanceMicros(int64_t(SceneBGMController::kFadeStep * 1e6));
        t.frames(1);
    }

    // The login screen that start-up opens put the login music on the stack.
    void SetUp() override {
        // A reset empties the stack and forgets the playing entry, but the track itself goes on
        // sounding. Clearing the history as well lets each test count plays from zero.
        stack().reset();
        t.engine().audio().clearHistory();
    }

    // The music started so far, oldest first.
    std::vector<std::string> plays() {
        std::vector<std::string> out;
        for (const engine::PlayRecord& r : t.engine().audio().history()) {
            // The history also holds other sounds, which would upset the counts of music starts.
            if (r.type == Audio::Channel::BGM) {
                out.push_back(r.path);
            }
        }
        return out;
    }
    std::string lastPlay() {
        std::vector<std::string> p = plays();
        return p.empty() ? std::string() : p.back();
    }
    std::vector<std::string> ids() {
        std::vector<std::string> out;
        // The ids come out with the top of the stack first.
        for (const AudioVo* e : stack().entries()) {
            out.push_back(e->getId());
        }
        return out;
    }
    std::string playingId() {
        // The playing entry can be null, for instance after a reset, and is then reported as
        // "none".
        const AudioVo* e = stack().getPlayingBGM();
        return e ? e->getId() : std::string("none");
    }
    size_t bossTracksOnStack() {
        const std::vector<std::string> boss = AudioConst::getRandomBGMList();
        return size_t(
            std::count_if(boss.begin(), boss.end(), [&](const std::string& id) { return stack().isPlaying(id); }));
    }
    // The boss track that the next draw of the context's random source picks.
    std::string nextBossDraw() {
        // Drawing from a copy leaves the real generator where it stands, so the code under test
        // makes the same draw next. This holds only while the code takes exactly one uniform draw
        // from 0 to 5 per boss track, and it has to be called before the event.
        std::mt19937_64 copy = t.ctx().random();
        return AudioConst::getRandomBGMList()[std::uniform_int_distribution<size_t>(0, 5)(copy)];
    }
    // `below` plays; a boss track goes on over it and comes off again: the step down begins.
    void stepDownTo(const char* below) {
        // Both inserts are forced so that no fade is pending when the boss track comes off. The
        // boss track's priority of 1 over the 0 of the entries used below it makes the removal a
        // step down.
        stack().insertBGM(below, true);
        stack().insertBGM("music_boss_random_1", true);
        ASSERT_EQ(lastPlay(), path("boss_1"));
        stack().removeBGM("music_boss_random_1");
    }
};

} // namespace

TEST_F(MusicStack, ABossTrackPlaysAtOnceAndTheAreaMusicComesBackWithAFadeRandomStartAndFadeIn) {
    t.ctx().random().seed(3);
    stack().insertBGM("101", true);
    // The area music fades in over 4000 ms, which is eight ticks of half a second, and has to
    // finish before the boss track arrives.
    for (int i = 0; i < 8; ++i) {
        tick();
    }
    ASSERT_FALSE(player().isFading());
    ASSERT_EQ(plays(), (std::vector<std::string>{kArea}));

    const std::string boss = nextBossDraw();
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(1));
    EXPECT_EQ(ids(), (std::vector<std::string>{boss, "101"}));
    // The table names the file after the last digit of the id, so music_boss_random_4 plays
    // boss_4.
    EXPECT_EQ(lastPlay(), path(("boss_" + boss.substr(boss.size() - 1)).c_str())) << "forced: at once";
    EXPECT_FALSE(player().isFading());

    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(1));
    EXPECT_EQ(ids(), (std::vector<std::string>{"101"}));
    // A change time of 3 s is six half-second steps, so each tick takes one sixth off. Rounding
    // leaves a tiny rest after the sixth, and the switch waits for the tick that finds nothing
    // left.
    for (int k = 1; k <= 6; ++k) {
        tick();
        EXPECT_NEAR(volume(), 1 - k / 6.0, 1e-12) << "tick " << k;
        EXPECT_EQ(plays().size(), 2u) << "tick " << k << ": the boss track fades out first";
    }
    tick();
    ASSERT_EQ(lastPlay(), kArea) << "the seventh tick switches (3.5 s)";
    const engine::PlayRecord& area = t.engine().audio().history().back();
    EXPECT_GT(t.engine().audio().getPosition(area.handle), 1.0) << "its time is above 0: a random position";
    EXPECT_DOUBLE_EQ(volume(), 0) << "and it fades in from silence";
    // The fade in of 4000 ms makes eight steps of 1/8. The volume reaches the full setting on the
    // eighth, and only then does the player stop fading.
    for (int k = 1; k <= 8; ++k) {
        EXPECT_TRUE(player().isFading()) << "before tick " << k;
        tick();
        EXPECT_NEAR(volume(), k / 8.0, 1e-12) << "tick " << k << ": one eighth of the setting per step";
    }
    EXPECT_FALSE(player().isFading());
    EXPECT_DOUBLE_EQ(t.game().audio().getBGMVolume(), 1);
}

TEST_F(MusicStack, AStepDownFadesOutInHalfSecondStepsAndSwitchesOnceTheLevelIsSpent) {
    struct Case {
        const char* what;
        const char* entry;
        const char* file;
        bool afterReset; // nothing recorded as playing: the old track still sounds
        std::vector<double> levels;
    };
    const Case cases[] = {
        // Six subtractions of 1/6 leave a residue above 0: the seventh tick switches.
        {"change_time 3", "102", "music_DL", false, {5 / 6.0, 4 / 6.0, 3 / 6.0, 2 / 6.0, 1 / 6.0, 0}},
        {"change_time 2", "t_fade2", "t_fade2", false, {0.75, 0.5, 0.25}},
        {"after a reset", "t_fade2", "t_fade2", true, {0.75, 0.5, 0.25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stack().reset();
        // This case leaves t_cut sounding while the stack has forgotten it. The unforced insert
        // then finds no playing entry, and the change time alone makes it fade.
        if (c.afterReset) {
            stack().insertBGM("t_cut", true);
            stack().reset();
            stack().insertBGM(c.entry);
            ASSERT_EQ(lastPlay(), path("t_cut"));
        } else {
            stepDownTo(c.entry);
        }
        // The count is taken after the setup, whose own starts would otherwise be mistaken for an
        // early switch.
        const size_t before = plays().size();
        for (size_t k = 0; k < c.levels.size(); ++k) {
            tick();
            EXPECT_NEAR(volume(), c.levels[k], 1e-12) << "tick " << k + 1;
            EXPECT_DOUBLE_EQ(t.game().audio().getBGMVolume(), volume()) << "tick " << k + 1;
            EXPECT_EQ(plays().size(), before) << "tick " << k + 1;
        }
        // With a change time of 2 s the step is 0.25, which leaves no rounding rest, so the fourth
        // tick reaches 0 and switches at once.
        tick();
        EXPECT_EQ(lastPlay(), path(c.file)) << "tick " << c.levels.size() + 1;
        EXPECT_EQ(plays().size(), before + 1);
        // These entries have no fade in, so the volume jumps back to its full level with the
        // switch instead of rising from 0.
        EXPECT_DOUBLE_EQ(volume(), 1) << "the level the fade started from";
        EXPECT_FALSE(player().isFading());
    }
}

TEST_F(MusicStack, AFadeInAddsItsStepUntilTheSettingIsReached) {
    struct Case {
        double setting;
        int ticks;
        double step;
    };
    // At 0.8 eight steps of 0.1 stay a residue below the setting: a ninth tick holds it there.
    const Case cases[] = {{1, 8, 0.125}, {0.8, 9, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        // The step is an eighth of the setting, not of full volume: 0.8 gives 0.1 per tick. The
        // setting therefore has to be in place before the fade begins.
        settings().setMusicVal(c.setting);
        // Forcing matters in the second round, where 101 is already on top and would otherwise not
        // start again.
        stack().insertBGM("101", true);
        EXPECT_DOUBLE_EQ(volume(), 0);
        for (int k = 1; k < c.ticks; ++k) {
            tick();
            EXPECT_NEAR(volume(), k * c.step, 1e-12) << "tick " << k;
            EXPECT_TRUE(player().isFading()) << "tick " << k;
        }
        tick();
        EXPECT_DOUBLE_EQ(volume(), c.setting) << "tick " << c.ticks;
        EXPECT_FALSE(player().isFading());
        // One more tick must not push the volume past the setting.
        tick();
        EXPECT_DOUBLE_EQ(volume(), c.setting);
    }
}

TEST_F(MusicStack, AStepUpOrToAnEqualPriorityOrToAnEntryWithoutChangeTimeSwitchesAtOnce) {
    struct Case {
        const char* entry;
        const char* file;
    };
    // The login music below has priority 0: t_high stands above it with 2, and t_fade2 equals it
    // with 0. Neither fades, although both have a change time.
    const Case cases[] = {{"t_high", "t_high"}, {"t_fade2", "t_fade2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        stack().reset();
        stack().insertBGM("102", true);
        stack().insertBGM(c.entry);
        EXPECT_EQ(lastPlay(), path(c.file));
        EXPECT_EQ(playingId(), c.entry);
        EXPECT_FALSE(player().isFading());
    }
    // Nothing recorded, but no change time: no fade either.
    stack().reset();
    stack().insertBGM("t_cut");
    EXPECT_EQ(lastPlay(), path("t_cut"));
    EXPECT_FALSE(player().isFading());
}

TEST_F(MusicStack, TheTopThatPlaysRestartsOnlyWhenForced) {
    stack().insertBGM("102", true);
    // An unforced insert of the entry that already plays leaves the track running and adds no
    // second copy to the stack.
    stack().insertBGM("102");
    EXPECT_EQ(plays(), (std::vector<std::string>{kLogin}));
    // The number finds the same entry as the text, so this restarts the track and does not stack
    // it twice.
    stack().insertBGM(102, true);
    EXPECT_EQ(plays(), (std::vector<std::string>{kLogin, kLogin}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
}

TEST_F(MusicStack, TheLastEntryAndAnAbsentIdAreNotRemoved) {
    stack().insertBGM("102", true);
    // The stack keeps its last entry, so once music is on it, a removal cannot empty it; only a
    // reset does that.
    stack().removeBGM("102");
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
    stack().insertBGM("t_high", true);
    // Removing an id that is not on the stack must not start the top again, which the unchanged
    // play history shows.
    stack().removeBGM("t_cut");
    EXPECT_EQ(ids(), (std::vector<std::string>{"t_high", "102"}));
    EXPECT_EQ(plays(), (std::vector<std::string>{kLogin, path("t_high")}));
    EXPECT_TRUE(stack().isPlaying("102")) << "anywhere on the stack";
    EXPECT_FALSE(stack().isPlaying("t_cut"));
    EXPECT_FALSE(stack().isPlaying("no_such_music"));
}

TEST_F(MusicStack, AForcedEntryUnderAHigherTopKeepsPlayingWhenTheTopLeaves) {
    stack().insertBGM("t_high", true);
    // The forced entry plays at once but takes its place by priority, so the top (t_high) and the
    // playing entry (102) differ from here on.
    stack().insertBGM("102", true);
    EXPECT_EQ(ids(), (std::vector<std::string>{"t_high", "102"})) << "forcing does not reorder";
    EXPECT_EQ(stack().getCusBGM()->getId(), "t_high");
    // The new top is the entry already recorded as playing, so it neither starts again nor fades.
    stack().removeBGM("t_high");
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
    EXPECT_EQ(playingId(), "102");
    EXPECT_EQ(plays(), (std::vector<std::string>{path("t_high"), kLogin}));
    EXPECT_FALSE(player().isFading());
}

TEST_F(MusicStack, AnIdTheTableLacksIsAnErrorLineAndChangesNothing) {
    stack().insertBGM("102", true);
    // The log is emptied first so that the comparison below sees just the two error lines.
    t.log().clear();
    // Forcing does not get round the lookup: without a table row the stack, the playing entry and
    // the sound all stay as they were.
    stack().insertBGM("no_such_music", true);
    stack().insertBGM(424242);
    EXPECT_EQ(t.log().at(0), (std::vector<std::string>{"音频文件错误：audioID = \tno_such_music",
                                                       "音频文件错误：audioID = \t424242"}));
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
    EXPECT_EQ(playingId(), "102");
    EXPECT_EQ(plays(), (std::vector<std::string>{kLogin}));
}

// The step down that was under way never comes: switching music does nothing else.
TEST_F(MusicStack, SwitchingMusicOffStopsAFadeAndPutsTheSettingBack) {
    settings().setMusicVal(0.9);
    stepDownTo("102");
    tick();
    tick();
    ASSERT_TRUE(player().isFading());
    // The step is a sixth of the setting, 0.9 / 6 = 0.15, so two ticks leave 0.6.
    ASSERT_NEAR(volume(), 0.9 - 2 * 0.15, 1e-12);

    settings().setIsForbidMusic(true);
    EXPECT_FALSE(player().isFading());
    EXPECT_DOUBLE_EQ(volume(), 0.9);
    EXPECT_FALSE(t.game().audio().getIsOpenBgm()) << "the sound service's own switch follows the setting";
    const size_t before = plays().size();
    // Ten ticks outlast the seven that the step down would have needed, so a fade still running
    // would have switched by now.
    for (int i = 0; i < 10; ++i) {
        tick();
    }
    EXPECT_EQ(plays().size(), before);
    EXPECT_DOUBLE_EQ(volume(), 0.9);

    // The stack goes on; the service remembers the track but plays nothing.
    stack().insertBGM("t_high");
    // The stack records the entry as playing although nothing sounds, because it does not look at
    // the music switch.
    EXPECT_EQ(playingId(), "t_high");
    EXPECT_EQ(t.game().audio().getBgmPath(), path("t_high"));
    EXPECT_EQ(plays().size(), before);
    settings().setIsForbidMusic(false);
    EXPECT_TRUE(t.game().audio().getIsOpenBgm());
}

TEST_F(MusicStack, ARestartOrAReconnectionPutsTheLoginMusicBackForced) {
    const EventName<>* events[] = {&Event::GAME_RESTARTED, &Event::RECONNECTED};
    for (const EventName<>* e : events) {
        SCOPED_TRACE(e->name());
        stack().reset();
        // The entry below is deliberately not the login music, so finding 102 afterwards proves
        // that the event put it there.
        stepDownTo("t_fade2");
        // One tick brings the volume down to 0.75, so the check at the end shows that the event
        // also restores the setting.
        tick();
        ASSERT_TRUE(player().isFading());
        t.bus().dispatchEvent(*e);
        EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
        EXPECT_EQ(playingId(), "102");
        EXPECT_EQ(lastPlay(), kLogin) << "forced: no fade although nothing was recorded";
        EXPECT_FALSE(player().isFading());
        EXPECT_DOUBLE_EQ(volume(), settings().getMusicVal());
    }
}

TEST_F(MusicStack, TwoBossAreasHoldOneBossTrackAndLeavingFallsBackToTheEntryBelow) {
    t.ctx().random().seed(11);
    // The login music stays below all the boss tracks and is what remains once they are gone.
    stack().insertBGM("102", true);
    for (int i = 0; i < 12; ++i) {
        // The prediction has to come before the event, which uses up the draw. The same track may
        // be drawn twice in a row, and the checks hold for that too.
        const std::string boss = nextBossDraw();
        if (i % 2) {
            t.bus().dispatchEvent(Event::UPDATE_BOSS_MUSIC);
        } else {
            t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(1));
        }
        EXPECT_EQ(stack().getCusBGM()->getId(), boss) << "entry " << i;
        EXPECT_EQ(playingId(), boss) << "entry " << i;
        // Each new draw replaces the boss track before it, so twelve events do not pile up and one
        // leave event is enough.
        EXPECT_EQ(bossTracksOnStack(), 1u) << "entry " << i;
    }
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(1));
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
    // Six steps for the change time of 3 s and one more for the rounding rest bring the login
    // music back.
    for (int k = 0; k < 7; ++k) {
        tick();
    }
    EXPECT_EQ(lastPlay(), kLogin);
}

TEST_F(MusicStack, InTheOwnFactionSceneOnlyTheStopEventTakesTheBossTrackOff) {
    stack().insertBGM("102", true);
    // The boss track has to go on before the scene is set, because entering a boss area does
    // nothing in the own faction's scene.
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(1));
    ASSERT_EQ(bossTracksOnStack(), 1u);

    // Camp 2 together with scene 2112 counts as the own faction's scene. The same camp in scene
    // 2111 does not, as the end of the test shows.
    t.module<RoleManager>().getRoleVo().setCampId(2);
    t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{2112});
    // The drawn track is random, so the stack is compared with a copy of itself and not with a
    // fixed id.
    const std::vector<std::string> before = ids();
    t.bus().dispatchEvent(Event::LEAVE_BOSS_AREA, int64_t(1));
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(1));
    t.bus().dispatchEvent(Event::UPDATE_BOSS_MUSIC);
    EXPECT_EQ(ids(), before);

    t.bus().dispatchEvent(Event::STOP_BOSS_MUSIC);
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));
    // Stopping a second time finds no boss track and leaves the stack alone.
    t.bus().dispatchEvent(Event::STOP_BOSS_MUSIC);
    EXPECT_EQ(ids(), (std::vector<std::string>{"102"}));

    // Another faction's base is not the own scene.
    t.module<SceneManager>().setCurSceneBaseVo(SceneBaseVo{2111});
    // Outside the own scene the enter event works again, so the earlier refusal came from the
    // scene and not from the stop event.
    t.bus().dispatchEvent(Event::ENTER_BOSS_AREA, int64_t(1));
    EXPECT_EQ(bossTracksOnStack(), 1u);
}
