/*
 * Exercises the sound controller through handles, using real Ogg files written into a temporary
 * resource folder. Playing a sound returns a handle, which later calls use to query or steer it,
 * while limits, volumes and pausing go by type name. Time passes for sounds when update is called
 * with a number of seconds, so positions and endings can be worked out by hand. Requests also
 * leave a history, including those whose file could not be played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioController.h"
#include "support/OggWriter.h"
#include "support/ResFolder.h"

using engine::SoundHandle;
using engine::SoundState;

namespace {
// A controller over a resource folder holding sound/two.ogg (2 s) and sound/half.ogg (0.5 s).
struct Fixture : ResFolder {
    // Takes files and logger from the ResFolder base, which is constructed before this member.
    engine::AudioController audio{files, logger};

    Fixture() {
        // Written after audio is constructed, so the controller has to find the files when a sound
        // is played, not when it is built.
        writeFile(res.file("sound/two.ogg"), oggfile::vorbisSeconds(2));
        writeFile(res.file("sound/half.ogg"), oggfile::vorbisSeconds(0.5));
    }
    // Returns the handles oldest first, so index 0 is the one expected to go when a limit is
    // passed.
    std::vector<SoundHandle> playMany(const std::string& type, int n) {
        std::vector<SoundHandle> hs;
        for (int i = 0; i < n; ++i) {
            hs.push_back(audio.play(type, "sound/two.ogg"));
        }
        return hs;
    }
};

// Here n is the total number of plays, not the repeats after the first: 2 plays a sound twice, and
// 0 loops it without end.
engine::PlayOptions loops(int n, int priority = 1, std::optional<double> frequency = std::nullopt) {
    engine::PlayOptions o;
    o.loops = n;
    o.priority = priority;
    o.frequency = frequency;
    return o;
}
} // namespace

TEST(AudioController, BeyondItsLimitANewSoundReplacesTheOldestOfItsType) {
    Fixture f;
    f.audio.setTypeLimit("E", 3);
    std::vector<SoundHandle> e = f.playMany("E", 3);
    SoundHandle other = f.audio.play("C", "sound/two.ogg");
    // Type E already holds its three sounds, so this one pushes out e[0]. The sound of type C does
    // not count towards that limit.
    SoundHandle fourth = f.audio.play("E", "sound/half.ogg");

    EXPECT_FALSE(f.audio.isPlaying(e[0]));
    EXPECT_TRUE(f.audio.isPlaying(e[1]));
    EXPECT_TRUE(f.audio.isPlaying(e[2]));
    EXPECT_TRUE(f.audio.isPlaying(fourth));
    EXPECT_TRUE(f.audio.isPlaying(other));
    EXPECT_EQ(f.audio.countOf("E"), 3u);

    // The replaced sound's handle names nothing, even though its slot holds another sound now.
    f.audio.stop(e[0]);
    // If handles were matched by slot alone, this would move the newer sound to 0.25 s, and the
    // stop above would have ended it. The checks below show that neither call touched it.
    f.audio.setPosition(e[0], 0.25);
    EXPECT_EQ(f.audio.getLength(e[0]), 0);
    EXPECT_FALSE(f.audio.getPath(e[0]).has_value());
    EXPECT_TRUE(f.audio.isPlaying(fourth));
    EXPECT_EQ(f.audio.getPosition(fourth), 0);
    EXPECT_EQ(f.audio.countOf("E"), 3u);
}

TEST(AudioController, PausedSoundsKeepTheirSlotsAndTheOldestGoesFirst) {
    Fixture f;
    f.audio.setTypeLimit("B", 2);
    std::vector<SoundHandle> b = f.playMany("B", 2);
    f.audio.pauseType("B");
    // Both paused sounds still count towards the limit of 2, so this third one stops b[0], the
    // older, and leaves b[1] paused.
    SoundHandle c = f.audio.play("B", "sound/two.ogg");
    EXPECT_EQ(f.audio.getState(b[0]), SoundState::Stopped);
    EXPECT_EQ(f.audio.getState(b[1]), SoundState::Paused);
    EXPECT_EQ(f.audio.getState(c), SoundState::Playing);
}

TEST(AudioController, ATypeWithoutALimitPlaysEverySound) {
    Fixture f;
    f.audio.setTypeLimit("RF", 2);
    // A limit of 0 means no limit rather than no sounds, and getTypeLimit then answers empty, as
    // it does for a type that was not set.
    f.audio.setTypeLimit("RF", 0); // removes it again
    std::vector<SoundHandle> rf = f.playMany("RF", 10);
    std::vector<SoundHandle> x = f.playMany("never-set", 10);
    EXPECT_FALSE(f.audio.getTypeLimit("RF").has_value());
    for (size_t i = 0; i < rf.size(); ++i) {
        EXPECT_TRUE(f.audio.isPlaying(rf[i]) && f.audio.isPlaying(x[i])) << i;
    }
}

TEST(AudioController, SceneSourcesCountAgainstTheMixerLimitOnly) {
    Fixture f;
    f.audio.setTypeLimit("F", 3);
    f.audio.setMixerTypeLimit("F", 3);
    std::vector<SoundHandle> flat = f.playMany("F", 3);
    std::vector<SoundHandle> scene;
    for (int i = 0; i < 4; ++i) {
        // Flat and scene sounds of one type are limited separately, so none of these evicts a flat
        // one. The fourth passes the mixer limit of 3 and replaces scene[0].
        scene.push_back(f.audio.play3D("F", "sound/two.ogg", {double(i), 0, 0}));
    }
    for (SoundHandle h : flat) {
        EXPECT_TRUE(f.audio.isPlaying(h));
    }
    EXPECT_FALSE(f.audio.isPlaying(scene[0]));
    EXPECT_TRUE(f.audio.isPlaying(scene[3]));
    // Three flat sounds plus three scene sounds: the count covers both kinds.
    EXPECT_EQ(f.audio.countOf("F"), 6u);

    f.audio.setSourcePosition(scene[3], {1, 2, 3});
    f.audio.setSourceDistances(scene[3], 600, 1800);
    EXPECT_EQ(f.audio.getSourcePosition(scene[3]), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(f.audio.getSourceDistances(scene[3]), (std::pair<double, double>{600, 1800}));
    // A flat sound has no place in the scene.
    f.audio.setSourcePosition(flat[0], {1, 2, 3});
    EXPECT_FALSE(f.audio.getSourcePosition(flat[0]).has_value());
    // scene[0] was replaced above, so its handle has no position to give, just like a flat
    // sound's.
    EXPECT_FALSE(f.audio.getSourcePosition(scene[0]).has_value());
}

TEST(AudioController, VolumesArePerTypeAndFullWhenNeverSet) {
    Fixture f;
    EXPECT_EQ(f.audio.getTypeVolume("E"), 1);
    f.audio.setTypeVolume("E", 0.3);
    f.audio.setTypeVolume("B", 0.5);
    EXPECT_EQ(f.audio.getTypeVolume("E"), 0.3);
    EXPECT_EQ(f.audio.getTypeVolume("B"), 0.5);
    EXPECT_EQ(f.audio.getTypeVolume("UE"), 1);
    // A limit set later leaves the volume alone, and the other way round.
    f.audio.setTypeLimit("E", 3);
    EXPECT_EQ(f.audio.getTypeVolume("E"), 0.3);
    EXPECT_EQ(f.audio.getTypeLimit("E"), 3);
}

TEST(AudioController, PauseAndResumeByTypeAndForAll) {
    Fixture f;
    SoundHandle e = f.audio.play("E", "sound/two.ogg");
    SoundHandle c = f.audio.play("C", "sound/two.ogg");
    SoundHandle s = f.audio.play3D("F", "sound/two.ogg", {});

    f.audio.pauseType("E");
    EXPECT_EQ(f.audio.getState(e), SoundState::Paused);
    EXPECT_TRUE(f.audio.isPlaying(c));
    f.audio.pauseAll();
    EXPECT_EQ(f.audio.getState(c), SoundState::Paused);
    EXPECT_EQ(f.audio.getState(s), SoundState::Paused);
    // A sound started now plays: pausing acts on the sounds there were.
    SoundHandle late = f.audio.play("C", "sound/two.ogg");
    EXPECT_TRUE(f.audio.isPlaying(late));

    // Wakes type C alone. The E sound stays paused even though pauseAll came after its own
    // pauseType.
    f.audio.resumeType("C");
    EXPECT_TRUE(f.audio.isPlaying(c));
    EXPECT_EQ(f.audio.getState(e), SoundState::Paused);
    // Also wakes e, which was paused by type first: pauses do not stack, so one resume is enough.
    f.audio.resumeAll();
    EXPECT_TRUE(f.audio.isPlaying(e) && f.audio.isPlaying(s));

    f.audio.stopAll();
    EXPECT_EQ(f.audio.soundCount(), 0u);
    EXPECT_FALSE(f.audio.isPlaying(late));
}

TEST(AudioController, PositionsMoveOnlyWithUpdateAndSoundsEndAfterTheirLoops) {
    Fixture f;
    SoundHandle once = f.audio.play("E", "sound/half.ogg");
    SoundHandle twice = f.audio.play("E", "sound/two.ogg", loops(2));
    // Zero loops means endless, so this sound must still be playing after the large step further
    // down.
    SoundHandle endless = f.audio.play("B", "sound/half.ogg", loops(0));
    SoundHandle paused = f.audio.play("C", "sound/two.ogg");
    f.audio.pauseType("C");
    EXPECT_NEAR(f.audio.getLength(twice), 2.0, 1e-6);
    EXPECT_EQ(f.audio.getPosition(twice), 0);

    f.audio.update(0.4);
    EXPECT_NEAR(f.audio.getPosition(once), 0.4, 1e-9);
    EXPECT_TRUE(f.audio.isPlaying(once));
    // 0.4 + 0.2 = 0.6 s, past the single 0.5 s play, so the sound ends and its handle stops
    // reporting it as playing.
    f.audio.update(0.2);
    EXPECT_FALSE(f.audio.isPlaying(once));

    f.audio.update(2.5); // 3.1 s: into the second play through
    EXPECT_TRUE(f.audio.isPlaying(twice));
    // 3.1 s less one full play of 2 s leaves 1.1 s into the second.
    EXPECT_NEAR(f.audio.getPosition(twice), 1.1, 1e-9);
    // 4.1 s in total, past the two plays of 2 s.
    f.audio.update(1.0);
    EXPECT_FALSE(f.audio.isPlaying(twice));

    // Brings the total to 1004.35 s, which is 2008 full plays of 0.5 s and 0.35 s into the next.
    // One big step has to wrap many loops at once.
    f.audio.update(1000.25);
    EXPECT_TRUE(f.audio.isPlaying(endless));
    EXPECT_NEAR(f.audio.getPosition(endless), 0.35, 1e-6);
    // Paused before the first update, so none of the elapsed time counted for it.
    EXPECT_EQ(f.audio.getPosition(paused), 0);

    f.audio.setPosition(paused, 5); // clamped to the length
    EXPECT_NEAR(f.audio.getPosition(paused), 2.0, 1e-6);
    f.audio.setPosition(paused, -1);
    EXPECT_EQ(f.audio.getPosition(paused), 0);
}

TEST(AudioController, AMissingFileGivesAHandleOfNothingAndOneWarning) {
    Fixture f;
    // With room for a single sound, a failed play that took a slot would push the music out.
    f.audio.setTypeLimit("B", 1);
    SoundHandle music = f.audio.play("B", "sound/two.ogg");
    SoundHandle a = f.audio.play("B", "sound/none.ogg");
    SoundHandle b = f.audio.play("B", "sound/none.ogg");
    SoundHandle climbing = f.audio.play("B", "../outside.ogg");

    // Failed plays still give handles that test true, and two failures for the same path give
    // different ones, so callers need no special case for them.
    EXPECT_TRUE(a && b && climbing);
    EXPECT_NE(a, b);
    for (SoundHandle h : {a, b, climbing}) {
        EXPECT_FALSE(f.audio.isPlaying(h));
        EXPECT_EQ(f.audio.getLength(h), 0);
    }
    EXPECT_TRUE(f.audio.isPlaying(music)) << "a sound that does not play takes no slot";
    // none.ogg is asked for twice but warned about once, while the path that climbs out of the
    // folder gets the same message as a missing file.
    EXPECT_EQ(f.sink->at(1),
              (std::vector<std::string>{"sound file missing: sound/none.ogg", "sound file missing: ../outside.ogg"}));

    writeFile(f.res.file("sound/bad.ogg"), "not a sound");
    f.audio.play("E", "sound/bad.ogg");
    EXPECT_TRUE(f.sink->contains("sound file unreadable: sound/bad.ogg"));
    // Five requests so far: the music, three missing files and the unreadable one. Failures are
    // recorded too, with played set to false.
    ASSERT_EQ(f.audio.history().size(), 5u);
    EXPECT_FALSE(f.audio.history()[1].played);
    EXPECT_TRUE(f.audio.history()[0].played);
}

TEST(AudioController, HistoryKeepsTheLastRequestsInStartOrder) {
    Fixture f;
    // Four requests follow, so the first drops out and index 0 is the second one, half.ogg.
    f.audio.setHistoryCapacity(3);
    f.audio.play("E", "sound/two.ogg", loops(1));
    f.audio.play("E", "sound/half.ogg");
    f.audio.play3D("F", "sound/two.ogg", {});
    f.audio.play("C", "sound/half.ogg", loops(2, 7, 16000));
    ASSERT_EQ(f.audio.history().size(), 3u);
    const engine::PlayRecord& last = f.audio.history().back();
    EXPECT_EQ(last.type, "C");
    EXPECT_EQ(last.path, "sound/half.ogg");
    EXPECT_EQ(last.options.loops, 2);
    EXPECT_EQ(last.options.priority, 7);
    EXPECT_EQ(last.options.frequency, 16000);
    // The record holds the length of one play, 0.5 s, not the 1 s that two loops take.
    EXPECT_NEAR(last.length, 0.5, 1e-6);
    EXPECT_TRUE(f.audio.history()[1].is3D);
    EXPECT_LT(f.audio.history()[0].order, f.audio.history()[1].order);
    EXPECT_EQ(f.audio.history()[0].path, "sound/half.ogg");

    // Shrinking the capacity trims the history at once, from the oldest end, without waiting for
    // another request.
    f.audio.setHistoryCapacity(1);
    EXPECT_EQ(f.audio.history().size(), 1u);
    EXPECT_EQ(f.audio.history().front().type, "C");
}
