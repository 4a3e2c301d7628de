/*
 * Checks the sound table, the volume model over the sound service, and the rules that name
 * footstep and landing sounds. The volume tests write through the model or the settings and read
 * the result from the service, which shows how far a change travels. The full-screen events take
 * another path: they change the service's levels and leave the model's value alone. The movement
 * tests need no client, since those functions work from their arguments alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/common/Lifetime.h"
#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/GlobalEventSet.h"
#include "game/audio/AudioConst.h"
#include "game/audio/model/AudioManager.h"
#include "game/scene/LivethingConst.h"
#include "game/scene/MoveConst.h"
#include "game/scene/SceneConst.h"
#include "game/scene/vo/LivethingVo.h"
#include "game/setting/SettingsManager.h"
#include "support/client/ClientFixture.h"

namespace {

using Channel = Audio::Channel;

// Each test gets a freshly loaded client, so a volume set in one test does not reach the next.
struct SoundTable : ::testing::Test {
    ClientFixture t{Start::Loaded};
    AudioManager& audio() { return t.module<AudioManager>(); }
    SettingsManager& settings() { return t.module<SettingsManager>(); }
    Audio& service() { return t.game().audio(); }
};

// The private events of the sound model, in the order they came.
struct VolumeEar : Lifetime {
    // Each callback adds one line, so comparing the whole list checks the order and the number of
    // events as well as their kind.
    std::vector<std::string> lines;
    explicit VolumeEar(AudioManager& m) {
        m.addEventListener<&VolumeEar::onSound>(AudioManager::LocalEvent::SOUND_VOLUME_CHANGE, this);
        m.addEventListener<&VolumeEar::onAudio>(AudioManager::LocalEvent::AUDIO_VOLUME_CHANGE, this);
        m.addEventListener<&VolumeEar::onChannel>(AudioManager::LocalEvent::CHANEL_VOLUME_CHANGE, this);
    }
    void onSound() { lines.push_back("SOUND_VOLUME_CHANGE"); }
    void onAudio() { lines.push_back("AUDIO_VOLUME_CHANGE"); }
    void onChannel(const std::string& channel) { lines.push_back("CHANEL_VOLUME_CHANGE " + channel); }
};

} // namespace

// Both lookups must return the same pointer, not merely equal rows, so a number is looked up as
// its decimal text. An id without a row gives null in either form, and callers have to check for
// it.
TEST_F(SoundTable, ANumberAndItsDecimalTextFindTheSameRow) {
    const AudioVo* byNumber = audio().getAudio(102);
    const AudioVo* byText = audio().getAudio("102");
    ASSERT_NE(byNumber, nullptr);
    EXPECT_EQ(byNumber, byText);
    EXPECT_EQ(byText->getId(), "102");
    EXPECT_EQ(byText->getFileName(), "music/music_DL");
    EXPECT_EQ(byText->getPriority(), 0);
    EXPECT_DOUBLE_EQ(byText->getTransitTime(), 3);
    EXPECT_EQ(byText->getTime(), 0);
    EXPECT_EQ(byText->getFadeInTime(), 0);
    const AudioVo* area = audio().getAudio(101);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getTime(), 261000);
    EXPECT_EQ(area->getFadeInTime(), 4000);
    EXPECT_EQ(audio().getAudio("no_such_sound"), nullptr);
    EXPECT_EQ(audio().getAudio(999999), nullptr);
}

// A name that the client plays by itself must have its row, or the path builder stops.
TEST_F(SoundTable, EverySoundNamedByTheClientHasARowInTheShippedTable) {
    std::vector<std::string> ids{AudioConst::UIAudioConst::Normal_Button, AudioConst::UIAudioConst::Normal_QieHuan,
                                 AudioConst::UIAudioConst::Normal_ZhanKai, AudioConst::UIAudioConst::Normal_ShouHui,
                                 AudioConst::UIAudioConst::Normal_XuanZhong};
    for (const std::string& boss : AudioConst::getRandomBGMList()) {
        ids.push_back(boss);
    }
    // These names are written out here because they are not among the constants gathered above.
    ids.insert(ids.end(), {"ui_dh_getqzb", "ui_df_daoshu", "ui_df_star"});
    for (const std::string& id : ids) {
        EXPECT_NE(audio().getAudio(id), nullptr) << id;
    }
    const std::vector<std::string> boss = AudioConst::getRandomBGMList();
    EXPECT_EQ(boss, (std::vector<std::string>{"music_boss_random_1", "music_boss_random_2", "music_boss_random_3",
                                              "music_boss_random_4", "music_boss_random_5", "music_boss_random_6"}));
    // The priority has to be above the 0 of the login music in row 102, or a boss track would not
    // count as a step up.
    EXPECT_GT(audio().getAudio(boss[0])->getPriority(), 0) << "a boss track outranks the scene music";
}

TEST_F(SoundTable, ARepeatedVolumeSendsNothingTheSecondTime) {
    VolumeEar ear(audio());
    audio().setSoundVolume(0.5);
    audio().setSoundVolume(0.5);
    // The channel's event comes before the general one, and the second call with an equal value
    // adds neither. The letter is the text that names the channel.
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CHANEL_VOLUME_CHANGE B", "SOUND_VOLUME_CHANGE"}));
    EXPECT_DOUBLE_EQ(service().getBGMVolume(), 0.5);
    EXPECT_DOUBLE_EQ(audio().getChannelVolume(Channel::BGM), 0.5);

    ear.lines.clear();
    audio().setAudioVolume(0.25);
    audio().setAudioVolume(0.25);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CHANEL_VOLUME_CHANGE E", "AUDIO_VOLUME_CHANGE"}));
    // One effect volume fans out to five channels, although only a single channel event, for E, is
    // sent.
    for (const char* c :
         {Channel::Effect, Channel::UIEffect, Channel::FightEffect, Channel::RoleFootStep, Channel::RoleFightEffect}) {
        EXPECT_DOUBLE_EQ(service().getChannelVolume(c), 0.25)
            << c << ": the effect volume reaches every effect channel";
    }
    // The music level set earlier must survive a change of the effect volume.
    EXPECT_DOUBLE_EQ(service().getBGMVolume(), 0.5);

    ear.lines.clear();
    // The chat channel is set through the generic call, which sends the channel event alone, with
    // no general event after it.
    EXPECT_DOUBLE_EQ(audio().getChannelVolume(Channel::Chat), 1) << "nothing applied here yet";
    audio().setChannelVolume(Channel::Chat, 0.3);
    audio().setChannelVolume(Channel::Chat, 0.3);
    EXPECT_EQ(ear.lines, (std::vector<std::string>{"CHANEL_VOLUME_CHANGE C"}));
    EXPECT_DOUBLE_EQ(service().getChatVolume(), 0.3);
}

// Until a volume is set on the model, reading it gives the setting. After that the model's own
// value wins, and later changes of the setting no longer show.
TEST_F(SoundTable, TheVolumesFollowTheSettingsUntilSetHere) {
    settings().setMusicVal(0.7);
    settings().setEffectVal(0.6);
    EXPECT_DOUBLE_EQ(audio().getSoundVolume(), 0.7);
    EXPECT_DOUBLE_EQ(audio().getAudioVolume(), 0.6);

    // Zero is the telling value here: it has to count as a volume that was set, not as a missing
    // one that falls back to the setting of 0.9.
    audio().setSoundVolume(0);
    audio().setAudioVolume(0.2);
    settings().setMusicVal(0.9);
    settings().setEffectVal(0.9);
    EXPECT_DOUBLE_EQ(audio().getSoundVolume(), 0);
    EXPECT_DOUBLE_EQ(audio().getAudioVolume(), 0.2);
}

TEST_F(SoundTable, FullScreenWindowsDimCombatSoundsAndMusicFromTheSettings) {
    settings().setEffectVal(1);
    settings().setMusicVal(0.8);
    // The model's 0.6 differs from the setting's 0.8 on purpose, so the results tell which one is
    // the base. Music halves to 0.8 * 0.5 = 0.4, where the model's value would have given 0.3. The
    // combat channels drop to 0.3 of the effect setting.
    audio().setSoundVolume(0.6);
    t.bus().dispatchEvent(Event::FULLSCREEN_OPEN);
    EXPECT_DOUBLE_EQ(service().getChannelVolume(Channel::FightEffect), 0.3);
    EXPECT_DOUBLE_EQ(service().getChannelVolume(Channel::RoleFightEffect), 0.3);
    EXPECT_DOUBLE_EQ(service().getBGMVolume(), 0.4);
    EXPECT_DOUBLE_EQ(service().getChannelVolume(Channel::Effect), 1) << "only the combat channels dim";
    EXPECT_DOUBLE_EQ(audio().getSoundVolume(), 0.6) << "the sound model is not involved";

    // A second window opens over the first; closing either restores the full levels.
    t.bus().dispatchEvent(Event::FULLSCREEN_OPEN);
    // Openings are not counted, so a single close after two opens brings back the full levels.
    // Music returns to the setting's 0.8, not to the 0.6 that the model held.
    t.bus().dispatchEvent(Event::FULLSCREEN_CLOSE);
    EXPECT_DOUBLE_EQ(service().getChannelVolume(Channel::FightEffect), 1);
    EXPECT_DOUBLE_EQ(service().getChannelVolume(Channel::RoleFightEffect), 1);
    EXPECT_DOUBLE_EQ(service().getBGMVolume(), 0.8);
}

// The rules are tried in order: a player's mech make-up, then a mount, then sprinting, then
// walking. The mech rule comes first, so it answers even for a jump or for a flying mount in the
// air. After it, a jump has no sound, and neither does a ground without a name for that way of
// moving. A flying mount uses the wing sound whatever the ground, as the rows for grass and air
// show.
TEST(MoveAudio, TheFirstRuleThatAppliesNamesTheStep) {
    namespace G = SceneConst::EarthSurfaceType;
    constexpr int Move = AudioConst::FootStepAudioType::Move;
    constexpr int JumpUp = AudioConst::FootStepAudioType::JumpUp;
    constexpr int Walk = MoveConst::MoveModeType::Move;
    constexpr int Sprint = MoveConst::MoveModeType::Sprint;
    struct Case {
        const char* what;
        LivethingConst::LivethingType type;
        int64_t makeUp;
        int moveMode;
        int moveType;
        int ground;
        int index;
        int64_t mount;
        bool flying;
        std::optional<std::string> sound;
    };
    // The names differ in how they carry the step index: mounted sounds put an underscore before
    // it (footstep_grass_2), sprinting and walking append it directly (foot_snow_gallop12), and
    // walking in deep water leaves it out, so index 5 still gives foot_swimming. Brick uses the
    // concrete files. The monster row shows that id 203 has its effect for players only.
    const Case cases[] = {
        {"mounted on grass", LivethingConst::Player, 0, Walk, Move, G::Grass, 2, 3001, false, "footstep_grass_2"},
        {"on a flying mount", LivethingConst::Player, 0, Walk, Move, G::Grass, 2, 3001, true, "footstep_wing_2"},
        {"flying mount in the air", LivethingConst::Player, 0, Walk, Move, G::Air, 4, 3001, true, "footstep_wing_4"},
        {"mounted in deep water", LivethingConst::Player, 0, Walk, Move, G::Swim, 3, 3001, false,
         "footstep_swimming_3"},
        {"mounted, jumping", LivethingConst::Player, 0, Walk, JumpUp, G::Grass, 2, 3001, false, std::nullopt},
        {"sprinting in deep water", LivethingConst::Player, 0, Sprint, Move, G::Swim, 1, 0, false,
         "foot_water_gallop1"},
        {"sprinting on snow", LivethingConst::Player, 0, Sprint, Move, G::Snow, 12, 0, false, "foot_snow_gallop12"},
        {"walking in deep water", LivethingConst::Player, 0, Walk, Move, G::Swim, 5, 0, false, "foot_swimming"},
        {"walking on brick", LivethingConst::Player, 0, Walk, Move, G::Brick, 1, 0, false, "foot_concrete_run1"},
        {"walking, jumping", LivethingConst::Player, 0, Walk, JumpUp, G::Sand, 1, 0, false, std::nullopt},
        {"mech, jumping", LivethingConst::Player, 203, Walk, JumpUp, G::Grass, 1, 0, false, "jijia_move"},
        {"mech, mounted", LivethingConst::Player, 201, Sprint, Move, G::Air, 1, 3001, true, "jijia_move"},
        {"a monster in a mech id", LivethingConst::Monster, 203, Walk, JumpUp, G::Grass, 1, 0, false, std::nullopt},
        {"dead leaves, walking", LivethingConst::Player, 0, Walk, Move, G::DeadLeaves, 1, 0, false, std::nullopt},
        {"dead leaves, mounted", LivethingConst::Player, 0, Walk, Move, G::DeadLeaves, 1, 3001, false, std::nullopt},
        {"dead leaves, sprinting", LivethingConst::Player, 0, Sprint, Move, G::DeadLeaves, 1, 0, false, std::nullopt},
        {"air, walking", LivethingConst::Player, 0, Walk, Move, G::Air, 1, 0, false, std::nullopt},
        {"an unknown ground", LivethingConst::Player, 0, Walk, Move, 8, 1, 0, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Type, make-up and move mode travel on the actor, while ground, step index and mount are
        // passed as separate arguments.
        LivethingVo actor(1, c.type);
        actor.setMakeUpID(c.makeUp);
        actor.setMoveMode(c.moveMode);
        // An empty optional means that no sound is played, which differs from an empty name, so
        // the whole optional is compared.
        EXPECT_EQ(AudioConst::getMoveAudio(actor, c.moveType, c.ground, c.index, c.mount, c.flying), c.sound);
    }
}

// Shallow and deep water share one landing sound, although deep water has names of its own for
// steps. Dead leaves and air give an empty optional, which a caller must check before playing
// anything.
TEST(MoveAudio, LandingsAreNamedByGroundAndTheAirHasNone) {
    namespace G = SceneConst::EarthSurfaceType;
    EXPECT_EQ(AudioConst::getJumpDownAudio(G::Grass), "foot_grass_land");
    EXPECT_EQ(AudioConst::getJumpDownAudio(G::ShallowWater), "foot_water_land");
    EXPECT_EQ(AudioConst::getJumpDownAudio(G::Swim), "foot_water_land");
    EXPECT_EQ(AudioConst::getJumpDownAudio(G::DeadLeaves), std::nullopt);
    EXPECT_EQ(AudioConst::getJumpDownAudio(G::Air), std::nullopt);
}
