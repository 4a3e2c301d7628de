/*
 * Plays sounds by channel name through the engine's audio controller and keeps the player's
 * switches beside it. The public play methods check their switch, if they have one, and then meet
 * in the private `play`, which may report the path to a hook before it starts the sound. Volume,
 * pause and resume calls go straight to the controller by channel, and the groups of effect
 * channels are walked from two lists. The switches live here and not in the controller, so a sound
 * started on the controller directly is not held back by them.
 */
#include "core/global/Audio.h"

#include <random>

#include "core/common/AppContext.h"
#include "engine/Engine.h"
#include "engine/audio/AudioController.h"
#include "core/global/ModulesDefine.h"

namespace {
// The effect channels that `pauseEffect` and `resumeEffect` act on.
constexpr const char* kPausedWithEffects[] = {Audio::Channel::Effect, Audio::Channel::UIEffect,
                                              Audio::Channel::FightEffect, Audio::Channel::RoleFightEffect};
// The channels of the player's effect volume.
constexpr const char* kEffectVolume[] = {Audio::Channel::Effect, Audio::Channel::UIEffect, Audio::Channel::FightEffect,
                                         Audio::Channel::RoleFootStep, Audio::Channel::RoleFightEffect};
} // namespace

Audio::Audio(AppContext& ctx, const std::shared_ptr<engine::Node>& sourceParent)
    : mCtx(ctx), mController(ctx.engine().audio()) {
    mController.init(sourceParent);
    mController.setTypeLimit(Channel::BGM, 1);
    mController.setTypeLimit(Channel::Effect, 3);
    mController.setTypeLimit(Channel::UIEffect, 3);
    mController.setTypeLimit(Channel::FightEffect, 3);
    mController.setTypeLimit(Channel::RoleFootStep, 1);
    mController.setTypeLimit(Channel::Chat, 3);
    mController.setMixerTypeLimit(Channel::FightEffect, kFightEffectMixerLimit);
}

// The controller is only held by reference, so its sounds would not end merely because this object
// goes away.
Audio::~Audio() { mController.stopAll(); }

Audio::Handle Audio::play(std::string_view channel, const std::string& path, int loops, int priority,
                          std::optional<double> frequency, bool recordLoad) {
    // Sounds can be asked for before the modules exist, and the hook may be unset, so both are
    // checked. The path is recorded before the controller is called, whatever handle comes back.
    if (recordLoad && mCtx.modulesOrNull()) {
        if (const auto& record = mCtx.modules().hooks().recordSoundLoad) {
            record(path);
        }
    }
    engine::PlayOptions o;
    o.loops = loops;
    o.priority = priority;
    o.frequency = frequency;
    return mController.play(channel, path, o);
}

Audio::Handle Audio::playBgm(const std::string& path) {
    // The path is stored before the switch is checked, so `getBgmPath` names the last music asked
    // for even when nothing was started. An empty path clears it and answers the null handle.
    mBgmPath = path;
    if (!mIsOpenBgm || path.empty()) {
        return {};
    }
    return play(Channel::BGM, path, kBgmLoops, 1, std::nullopt, true);
}

Audio::Handle Audio::playBgmAtTime(const std::string& path, double seconds) {
    Handle h = playBgm(path);
    // A null handle means the music is switched off, the path is empty or the controller started
    // nothing; there is no position to set then.
    if (h) {
        mController.setPosition(h, seconds);
    }
    return h;
}

Audio::Handle Audio::playBgmAtRandomTime(const std::string& path) {
    Handle h = playBgm(path);
    if (h) {
        // The start is drawn in whole milliseconds, both ends included: a length of 2.5 seconds
        // gives 0 to 2500, and a draw of 1234 starts at 1.234 seconds. A length of 0 leaves only
        // 0.
        auto lengthMs = static_cast<int64_t>(mController.getLength(h) * 1000);
        std::uniform_int_distribution<int64_t> pick(0, lengthMs);
        mController.setPosition(h, static_cast<double>(pick(mCtx.random())) / 1000);
    }
    return h;
}

Audio::Handle Audio::playEffect(const std::string& path, int loops, int priority) {
    if (!mIsOpen2DEffect) {
        return {};
    }
    return play(Channel::Effect, path, loops, priority, std::nullopt, true);
}

Audio::Handle Audio::playEffectWithFrequency(const std::string& path, double frequency, int loops, int priority) {
    if (!mIsOpen2DEffect) {
        return {};
    }
    // Unlike `playEffect`, this passes a frequency and does not report the path to the load hook.
    return play(Channel::Effect, path, loops, priority, frequency, false);
}

// No switch is checked here, so chat voices start even with music and effects switched off.
Audio::Handle Audio::playChatVoice(const std::string& path, double frequency, int loops, int priority) {
    return play(Channel::Chat, path, loops, priority, frequency, false);
}

// The caller's channel is taken as it is and no switch is checked, not even for the `Effect`
// channel.
Audio::Handle Audio::playInChannel(std::string_view channel, const std::string& path, int loops, int priority) {
    return play(channel, path, loops, priority, std::nullopt, true);
}

void Audio::stop(Handle h) { mController.stop(h); }
bool Audio::isPlaying(Handle h) const { return mController.isPlaying(h); }

double Audio::getBGMVolume() const { return mController.getTypeVolume(Channel::BGM); }
void Audio::setBGMVolume(double volume) { mController.setTypeVolume(Channel::BGM, volume); }
// One channel answers for the whole group, since `setEffectVolume` gives all five the same value.
// A later `setChannelVolume` on another effect channel does not show here.
double Audio::getEffectVolume() const { return mController.getTypeVolume(Channel::Effect); }

void Audio::setEffectVolume(double volume) {
    for (const char* c : kEffectVolume) {
        mController.setTypeVolume(c, volume);
    }
}

double Audio::getChatVolume() const { return mController.getTypeVolume(Channel::Chat); }
void Audio::setChatVolume(double volume) { mController.setTypeVolume(Channel::Chat, volume); }
double Audio::getChannelVolume(std::string_view channel) const { return mController.getTypeVolume(channel); }
void Audio::setChannelVolume(std::string_view channel, double volume) { mController.setTypeVolume(channel, volume); }

void Audio::pauseBGM() { mController.pauseType(Channel::BGM); }
void Audio::resumeBGM() { mController.resumeType(Channel::BGM); }

void Audio::pauseEffect() {
    for (const char* c : kPausedWithEffects) {
        mController.pauseType(c);
    }
}

void Audio::resumeEffect() {
    for (const char* c : kPausedWithEffects) {
        mController.resumeType(c);
    }
}

void Audio::pauseChannel(std::string_view channel) { mController.pauseType(channel); }
void Audio::resumeChannel(std::string_view channel) { mController.resumeType(channel); }
void Audio::pauseAll() { mController.pauseAll(); }
void Audio::resumeAll() { mController.resumeAll(); }

void Audio::setIsOpenBgm(bool on) {
    // Setting the same value again does nothing, so music paused through `pauseBGM` is not resumed
    // by switching on what is already on.
    if (on == mIsOpenBgm) {
        return;
    }
    mIsOpenBgm = on;
    if (on) {
        resumeBGM();
    } else {
        pauseBGM();
    }
}

// Sets the three switches directly and calls the controller every time, without the check for an
// unchanged value that `setIsOpenBgm` makes.
void Audio::setIsOpenAll(bool on) {
    mIsOpenBgm = on;
    mIsOpen2DEffect = on;
    mIsOpen3DEffect = on;
    if (on) {
        resumeAll();
    } else {
        pauseAll();
    }
}
