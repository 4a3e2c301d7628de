/*
 * Checks the sound service from outside: tests call `Audio` and read the outcome back from the
 * `AudioController` it drives, through handles, play history, channel counts and positions. Most
 * tests build a fresh `Fixture`, whose client has not started, so sounds stay where they were put
 * until a test acts on them; the last one starts a client and lets frames run. Sound files are
 * generated into a copied resource folder with known lengths, which the timing checks rely on.
 * Switches, pauses and volumes are state kept inside one `Audio`, so the order of calls within a
 * test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/global/ModulesDefine.h"
#include "core/global/Game.h"
#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "engine/audio/AudioController.h"
#include "engine/scene/Node.h"
#include "game/effect/util/ResourceLoadStatics.h"
#include "support/OggWriter.h"
#include "support/ResFolder.h"
#include "support/client/ClientFixture.h"

using C = Audio::Channel;

namespace {
// The shipped resources plus sound/a.ogg .. sound/g.ogg of 10 s and sound/short.ogg of 1 s.
struct SoundRes : ShippedResCopy {
    // Seven files are enough to overfill the largest channel limit tested here, which is 3, with a
    // different path for each play. Their 10 s length is also the upper bound the random start
    // test checks against.
    SoundRes() {
        for (char c = 'a'; c <= 'g'; ++c) {
            write(std::string("sound/") + c + ".ogg", oggfile::vorbisSeconds(10));
        }
        write("sound/short.ogg", oggfile::vorbisSeconds(1));
    }
};

// Gives the same relative path that `SoundRes` writes, so 'a' becomes sound/a.ogg. A letter beyond
// 'g' would name a file that does not exist.
std::string snd(char c) {
    std::string s = "sound/";
    s += c;
    s += ".ogg";
    return s;
}

// An `Audio` of its own on a client that has not started.
struct Fixture {
    // Member order matters: `app` takes its resource folder from `res`, and `ctl` refers into the
    // engine that `app` owns. Destruction runs in reverse, so `audio` goes away while the client
    // and the files still exist.
    SoundRes res;
    ClientFixture app{FixtureOptions{.resDir = res.dir.path()}, Start::No};
    std::shared_ptr<engine::Node> node = engine::Node::create("AlwaysLive");
    std::unique_ptr<Audio> audio;
    engine::AudioController& ctl = app.engine().audio();

    // The loads are recorded by the common folder's hook.
    Fixture() {
        // The switch test fetches `ResourceLoadStatics` from these modules, so they have to be
        // loaded before a sound is played.
        app.loadModules();
        audio = std::make_unique<Audio>(app.ctx(), node);
    }

    // Asks through `audio`, so it must not be called once a test has reset that pointer.
    bool playing(Audio::Handle h) const { return audio->isPlaying(h); }
};
} // namespace

// Runs 5 switch settings against 7 operations, 35 pairs, each with its own client so that no
// switch, history entry or load record carries over from the pair before.
TEST(Audio, TheSwitchesDecideWhichPlayOperationsPlay) {
    struct Op {
        const char* name;
        std::function<Audio::Handle(Audio&, const std::string&)> play;
        const char* channel;
        // Whether a sound that plays must also appear in the load records under its path. The two
        // operations that take a frequency leave no record.
        bool recordsLoad;
    };
    // The order of these rows is part of the test: `plays` in the table below is matched to them
    // by index, so a row added or moved here needs the same change in each of its lists.
    const std::vector<Op> ops = {
        {"playBgm", [](Audio& a, const std::string& p) { return a.playBgm(p); }, C::BGM, true},
        {"playBgmAtTime", [](Audio& a, const std::string& p) { return a.playBgmAtTime(p, 2); }, C::BGM, true},
        {"playBgmAtRandomTime", [](Audio& a, const std::string& p) { return a.playBgmAtRandomTime(p); }, C::BGM, true},
        {"playEffect", [](Audio& a, const std::string& p) { return a.playEffect(p, 1, 1); }, C::Effect, true},
        {"playEffectWithFrequency",
         [](Audio& a, const std::string& p) { return a.playEffectWithFrequency(p, 8000, 1, 1); }, C::Effect, false},
        {"playChatVoice", [](Audio& a, const std::string& p) { return a.playChatVoice(p, 16000, 1, 1); }, C::Chat,
         false},
        {"playInChannel", [](Audio& a, const std::string& p) { return a.playInChannel(C::RoleFootStep, p, 1, 1); },
         C::RoleFootStep, true},
    };
    struct Switches {
        const char* name;
        std::function<void(Audio&)> set;
        // Which of the seven operations play, in the order above.
        std::vector<bool> plays;
    };
    // The music switch covers the first three operations and the 2D switch the next two. The 3D
    // switch stops none of them, and chat voice and the named channel play even with everything
    // off.
    const std::vector<Switches> cases = {
        {"all on", [](Audio&) {}, {1, 1, 1, 1, 1, 1, 1}},
        {"music off", [](Audio& a) { a.setIsOpenBgm(false); }, {0, 0, 0, 1, 1, 1, 1}},
        {"2D off", [](Audio& a) { a.setIsOpen2DEffect(false); }, {1, 1, 1, 0, 0, 1, 1}},
        {"3D off", [](Audio& a) { a.setIsOpen3DEffect(false); }, {1, 1, 1, 1, 1, 1, 1}},
        {"all off", [](Audio& a) { a.setIsOpenAll(false); }, {0, 0, 0, 0, 0, 1, 1}},
    };
    for (const Switches& sw : cases) {
        for (size_t i = 0; i < ops.size(); ++i) {
            SCOPED_TRACE(std::string(sw.name) + " / " + ops[i].name);
            Fixture f;
            f.app.ctx().gameManager().setGameState(GameState::ENTER_SCENE_SUCCESS);
            sw.set(*f.audio);
            Audio::Handle h = ops[i].play(*f.audio, snd('a'));
            const auto& sounds = f.app.ctx().modules().get<ResourceLoadStatics>().records();
            // `count` comes before `at` because `at` throws for a missing key, and no sound entry
            // exists while nothing was recorded.
            bool recorded = sounds.count(ResourceType::Sound) && sounds.at(ResourceType::Sound).count(snd('a'));
            // A refused play must leave no trace: an empty handle, nothing in the controller's
            // history and no load record.
            if (!sw.plays[i]) {
                EXPECT_FALSE(h);
                EXPECT_TRUE(f.ctl.history().empty());
                EXPECT_FALSE(recorded);
                continue;
            }
            // Stops here on an empty handle, since the checks below look the sound up by it.
            ASSERT_TRUE(h);
            EXPECT_TRUE(f.playing(h));
            EXPECT_EQ(f.ctl.getType(h), ops[i].channel);
            EXPECT_EQ(recorded, ops[i].recordsLoad);
        }
    }
}

// The last two arguments of the effect calls are loops and priority: `playEffect(b, 2, 5)` must
// arrive as loops 2 and priority 5. Music takes neither from the caller and gets `kBgmLoops` and
// priority 1.
TEST(Audio, PlayArgumentsReachTheController) {
    Fixture f;
    f.audio->playBgm(snd('a'));
    f.audio->playEffect(snd('b'), 2, 5);
    f.audio->playEffectWithFrequency(snd('c'), 8000, 3, 4);
    f.audio->playChatVoice(snd('d'), 16000, 1, 2);
    const auto& h = f.ctl.history();
    // The history keeps the plays in call order, so h[0] is the music and h[3] the chat voice. The
    // size is asserted first because the lines below index into it.
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0].options.loops, Audio::kBgmLoops);
    EXPECT_EQ(h[0].options.priority, 1);
    EXPECT_EQ(h[1].options.loops, 2);
    EXPECT_EQ(h[1].options.priority, 5);
    // The frequency is optional and stays unset for a plain effect, which differs from passing a
    // value of 0.
    EXPECT_FALSE(h[1].options.frequency.has_value());
    EXPECT_EQ(h[2].options.frequency, 8000);
    EXPECT_EQ(h[2].options.loops, 3);
    EXPECT_EQ(h[3].options.frequency, 16000);
}

// The path is stored even when the switch refuses the play, so `getBgmPath` tells what was last
// asked for, not what is heard.
TEST(Audio, TheMusicPathIsRememberedWhetherOrNotItPlays) {
    Fixture f;
    f.audio->setIsOpenBgm(false);
    EXPECT_FALSE(f.audio->playBgmAtRandomTime(snd('a')));
    EXPECT_EQ(f.audio->getBgmPath(), snd('a'));
    EXPECT_FALSE(f.audio->playBgmAtTime(snd('b'), 3));
    EXPECT_EQ(f.audio->getBgmPath(), snd('b'));
    f.audio->setIsOpenBgm(true);
    EXPECT_EQ(f.ctl.soundCount(), 0u) << "turning music on does not start the remembered path";
    // With music on, an empty path is still refused, yet it replaces the remembered one: b's path
    // is gone afterwards.
    EXPECT_FALSE(f.audio->playBgm(""));
    EXPECT_EQ(f.audio->getBgmPath(), "");
}

TEST(Audio, MusicStartsAtTheTimeAskedOrAtARandomWholeMillisecond) {
    Fixture f;
    Audio::Handle at = f.audio->playBgmAtTime(snd('a'), 2.5);
    EXPECT_DOUBLE_EQ(f.ctl.getPosition(at), 2.5);

    // Seeding right before the play makes the start depend on the seed alone, whatever was drawn
    // earlier. Each call also replaces the music of the call before, as that channel holds one
    // sound.
    auto randomStart = [&](uint64_t seed) {
        f.app.ctx().random().seed(seed);
        return f.ctl.getPosition(f.audio->playBgmAtRandomTime(snd('b')));
    };
    std::vector<double> starts;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        double s = randomStart(seed);
        EXPECT_GE(s, 0);
        EXPECT_LE(s, 10);
        // A start such as 3.217 s passes because 3.217 * 1000 is the whole number 3217; a start of
        // 3.2175 s would fail.
        EXPECT_DOUBLE_EQ(s * 1000, std::round(s * 1000)) << s;
        starts.push_back(s);
    }
    // Seeds begin at 1, so the start drawn for seed 7 sits at index 6.
    EXPECT_EQ(randomStart(7), starts[6]) << "the draw comes from the context's random source";
    EXPECT_NE(starts[0], starts[1]);

    // A file that is missing has no length: the start is 0, and the handle plays nothing.
    Audio::Handle missing = f.audio->playBgmAtRandomTime("sound/none.ogg");
    // Unlike a play refused by a switch, this one returns a handle that tests true, so a caller
    // has to ask `isPlaying` to learn whether anything is heard.
    EXPECT_TRUE(missing);
    EXPECT_FALSE(f.playing(missing));
}

// Covers what happens when a channel is full: the newest sound gets in and the oldest one is
// dropped, rather than the new play being refused.
TEST(Audio, ChannelLimitsAndReplacement) {
    Fixture f;
    Audio::Handle first = f.audio->playBgm(snd('a'));
    Audio::Handle second = f.audio->playBgm(snd('b'));
    EXPECT_FALSE(f.playing(first)) << "new music takes the place of the old";
    EXPECT_TRUE(f.playing(second));
    f.audio->stop(first); // harmless on a replaced handle
    EXPECT_TRUE(f.playing(second));

    struct Case {
        const char* channel;
        int limit; // 0: none
    };
    // Music is left out because its limit of one is shown above. "any" stands for a channel name
    // without a limit of its own; such channels take all sounds.
    for (const Case& c : {Case{C::Effect, 3}, Case{C::UIEffect, 3}, Case{C::FightEffect, 3}, Case{C::RoleFootStep, 1},
                          Case{C::Chat, 3}, Case{C::RoleFightEffect, 0}, Case{"any", 0}}) {
        SCOPED_TRACE(c.channel);
        std::vector<Audio::Handle> hs;
        for (char p = 'a'; p <= 'g'; ++p) {
            hs.push_back(f.audio->playInChannel(c.channel, snd(p), 1, 1));
        }
        // Without a limit all 7 plays stay alive; otherwise the number alive equals the limit, as
        // 7 is more than 3 or 1.
        size_t live = c.limit ? static_cast<size_t>(c.limit) : hs.size();
        EXPECT_EQ(f.ctl.countOf(c.channel), live);
        for (size_t i = 0; i < hs.size(); ++i) {
            // The survivors are the last ones started. With 7 plays and a limit of 3 the bound is
            // 7 - 3 = 4, so indexes 4, 5 and 6 play (e, f and g) and 0 to 3 do not.
            EXPECT_EQ(f.playing(hs[i]), i >= hs.size() - live) << i;
        }
    }
    EXPECT_EQ(f.ctl.getMixerTypeLimit(C::FightEffect), 3);
}

// The two groupings differ on purpose of the test: footsteps keep going through `pauseEffect` but
// do follow `setEffectVolume`. One sound is put on each of seven channels, music and chat
// included, to see both sides.
TEST(Audio, EffectPauseLeavesFootstepsAndChatAndEffectVolumeIncludesFootsteps) {
    Fixture f;
    std::vector<std::pair<const char*, Audio::Handle>> hs;
    for (const char* c :
         {C::BGM, C::Effect, C::UIEffect, C::FightEffect, C::RoleFootStep, C::RoleFightEffect, C::Chat}) {
        hs.emplace_back(c, f.audio->playInChannel(c, snd('a'), 1, 1));
    }
    f.audio->pauseEffect();
    for (auto [c, h] : hs) {
        bool goesOn = std::string(c) == C::BGM || std::string(c) == C::RoleFootStep || std::string(c) == C::Chat;
        EXPECT_EQ(f.playing(h), goesOn) << c;
    }
    f.audio->resumeEffect();
    for (auto [c, h] : hs) {
        EXPECT_TRUE(f.playing(h)) << c;
    }

    // Three different values are used so that a setter that spilled over into another group would
    // show up in the reads below.
    f.audio->setBGMVolume(0.5);
    f.audio->setChatVolume(0.8);
    f.audio->setEffectVolume(0.3);
    for (const char* c : {C::Effect, C::UIEffect, C::FightEffect, C::RoleFootStep, C::RoleFightEffect}) {
        EXPECT_EQ(f.audio->getChannelVolume(c), 0.3) << c;
    }
    EXPECT_EQ(f.audio->getEffectVolume(), 0.3);
    EXPECT_EQ(f.audio->getBGMVolume(), 0.5);
    EXPECT_EQ(f.audio->getChatVolume(), 0.8);
    // Changing one effect channel by itself leaves the group value at 0.3, so `getEffectVolume`
    // does not reflect the fight channel's own setting.
    f.audio->setChannelVolume(C::FightEffect, 0.09);
    EXPECT_EQ(f.audio->getChannelVolume(C::FightEffect), 0.09);
    EXPECT_EQ(f.audio->getEffectVolume(), 0.3);
}

// One long scenario on three sounds in separate channels. The steps build on each other, and the
// handles must survive to the end, so later plays avoid pushing these three out.
TEST(Audio, SwitchesPauseAndResume) {
    Fixture f;
    Audio::Handle music = f.audio->playBgm(snd('a'));
    Audio::Handle chat = f.audio->playChatVoice(snd('b'), 16000, 1, 1);
    Audio::Handle steps = f.audio->playInChannel(C::RoleFootStep, snd('c'), 1, 1);

    // Already on: no resume of music paused by other means.
    f.audio->pauseBGM();
    f.audio->setIsOpenBgm(true);
    EXPECT_FALSE(f.playing(music));
    f.audio->resumeBGM();
    // This time the switch really changes, so turning it off pauses the music and turning it on
    // again resumes the same handle. Chat is not affected.
    f.audio->setIsOpenBgm(false);
    EXPECT_FALSE(f.playing(music));
    EXPECT_TRUE(f.playing(chat));
    f.audio->setIsOpenBgm(true);
    EXPECT_TRUE(f.playing(music));

    // Turning everything off also pauses the chat and footstep sounds that are already running,
    // although new plays on those paths are still accepted.
    f.audio->setIsOpenAll(false);
    for (Audio::Handle h : {music, chat, steps}) {
        EXPECT_FALSE(f.playing(h));
    }
    EXPECT_FALSE(f.audio->getIsOpenBgm() || f.audio->getIsOpen2DEffect() || f.audio->getIsOpen3DEffect());
    // Chat and named channels still play while everything is off.
    EXPECT_TRUE(f.playing(f.audio->playChatVoice(snd('d'), 16000, 1, 1)));
    // Played on the effect channel because the footstep channel holds one sound, and a new one
    // there would end `steps`.
    EXPECT_TRUE(f.playing(f.audio->playInChannel(C::Effect, snd('e'), 1, 1)));

    f.audio->setIsOpenAll(true);
    for (Audio::Handle h : {music, chat, steps}) {
        EXPECT_TRUE(f.playing(h));
    }
    // With the switches already on, all is resumed again.
    f.audio->pauseAll();
    // This differs from `setIsOpenBgm(true)`, which does nothing when the switch is already on.
    f.audio->setIsOpenAll(true);
    for (Audio::Handle h : {music, chat, steps}) {
        EXPECT_TRUE(f.playing(h));
    }

    f.audio->pauseChannel(C::Chat);
    EXPECT_FALSE(f.playing(chat));
    EXPECT_TRUE(f.playing(steps));
    f.audio->resumeChannel(C::Chat);
    EXPECT_TRUE(f.playing(chat));
}

// Each row sets the three switches on a new `Audio`. The middle rows turn off one switch at a
// time, so a result that ignored any one of them would fail.
TEST(Audio, OpenAllIsTrueOnlyWithEverySwitchOn) {
    struct Case {
        bool bgm, e2d, e3d;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{0, 1, 1}, Case{1, 0, 1}, Case{1, 1, 0}, Case{0, 0, 0}}) {
        Fixture f;
        f.audio->setIsOpenBgm(c.bgm);
        f.audio->setIsOpen2DEffect(c.e2d);
        f.audio->setIsOpen3DEffect(c.e3d);
        EXPECT_EQ(f.audio->getIsOpenAll(), c.bgm && c.e2d && c.e3d);
        EXPECT_EQ(f.audio->getIsOpen3DEffect(), c.e3d);
    }
}

TEST(Audio, DistancesStartAt600And1800) {
    Fixture f;
    EXPECT_EQ(f.audio->getNearDistance(), 600);
    EXPECT_EQ(f.audio->getFarDistance(), 1800);
    // The two distances are set one after the other and read at the end, so the near value must
    // survive the change of the far one.
    f.audio->setNearDistance(100);
    f.audio->setFarDistance(900);
    EXPECT_EQ(f.audio->getNearDistance(), 100);
    EXPECT_EQ(f.audio->getFarDistance(), 900);
}

// One sound goes through `Audio` and the other straight to the controller on a different channel,
// so the count of 0 shows that sounds `Audio` never started end as well.
TEST(Audio, DestructionStopsEverySound) {
    Fixture f;
    Audio::Handle h = f.audio->playBgm(snd('a'));
    f.ctl.play("other", snd('b'));
    f.audio.reset();
    // Asked of the controller, because `f.audio` is null after the reset.
    EXPECT_FALSE(f.ctl.isPlaying(h));
    EXPECT_EQ(f.ctl.soundCount(), 0u);
}

// Here the client starts by itself and owns the `Audio`, so this covers the wiring that the other
// tests build by hand. A channel without a limit reports an empty optional, not 0.
TEST(Audio, StartUpMakesTheServiceAndFramesMoveSoundsOn) {
    SoundRes res;
    ClientFixture app({.resDir = res.dir.path()});
    Audio& audio = app.game().audio();
    EXPECT_EQ(app.engine().audio().getTypeLimit(C::BGM), 1);
    EXPECT_FALSE(app.engine().audio().getTypeLimit(C::RoleFightEffect).has_value());

    Audio::Handle once = audio.playEffect("sound/short.ogg", 1, 1);
    Audio::Handle music = audio.playBgm(snd('a'));
    app.frames(10);
    double elapsed = app.engine().audio().getPosition(music);
    EXPECT_GT(elapsed, 0);
    // Both sounds began together, so the music's position serves as the clock: the 1 s effect must
    // be playing exactly while that position is below 1.0. This keeps the check independent of how
    // long a frame lasts.
    EXPECT_TRUE(audio.isPlaying(once) == (elapsed < 1.0));
    // After 70 frames in all, the 1 s effect must have ended while the 10 s music is still going.
    app.frames(60);
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_TRUE(audio.isPlaying(music));
}
