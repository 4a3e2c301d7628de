/*
 * Starts positioned sounds and remembers their handles, so that one later stop reaches them. The
 * handle of a finished sound stays in the list until the next play or stop clears it, so the count
 * has to ask the audio controller about each handle.
 */
#include "game/scene/components/Sound3dComponent.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/Audio.h"
#include "core/global/Game.h"
#include "engine/Engine.h"
#include "engine/audio/AudioController.h"

void Sound3dComponent::play(const std::string& name, const engine::Vector3& at) {
    // Read only when a sound starts: sounds already playing are not touched here.
    if (!mCtx.hasGame() || !mCtx.game().audio().getIsOpen3DEffect()) {
        return;
    }
    engine::AudioController& audio = mCtx.engine().audio();
    // Only the sounds that still play are kept.
    std::erase_if(mSounds, [&](engine::SoundHandle h) { return !audio.isPlaying(h); });
    mSounds.push_back(audio.play3D(Audio::Channel::FightEffect, "sound/" + name + ".ogg", at));
}

void Sound3dComponent::stop() {
    engine::AudioController& audio = mCtx.engine().audio();
    for (engine::SoundHandle h : mSounds) {
        audio.stop(h);
    }
    mSounds.clear();
}

size_t Sound3dComponent::playingCount() const {
    const engine::AudioController& audio = mCtx.engine().audio();
    return std::count_if(mSounds.begin(), mSounds.end(), [&](engine::SoundHandle h) { return audio.isPlaying(h); });
}
