/*
 * Listens to the two volume events of AudioManager and to the full-screen window events, and
 * passes levels on to the sound service. A volume event carries no value, so its handler reads the
 * current level back from AudioManager. The window handlers scale the player's settings instead.
 */
#include "game/audio/AudioController.h"

#include "core/global/Audio.h"
#include "core/global/CoreEvents.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "game/audio/model/AudioManager.h"
#include "game/setting/SettingsManager.h"

void AudioController::listNotification() {
    auto& audio = ctx().modules().get<AudioManager>();
    audio.addEventListener<&AudioController::onAudioVolumeChange>(AudioManager::LocalEvent::AUDIO_VOLUME_CHANGE, this);
    audio.addEventListener<&AudioController::onSoundVolumeChange>(AudioManager::LocalEvent::SOUND_VOLUME_CHANGE, this);
    addGlobalEventHandler<&AudioController::onFullScreenOpen>(Event::FULLSCREEN_OPEN);
    addGlobalEventHandler<&AudioController::onFullScreenClose>(Event::FULLSCREEN_CLOSE);
}

void AudioController::onSoundVolumeChange() {
    ctx().game().audio().setBGMVolume(ctx().modules().get<AudioManager>().getSoundVolume());
}

void AudioController::onAudioVolumeChange() {
    ctx().game().audio().setEffectVolume(ctx().modules().get<AudioManager>().getAudioVolume());
}

// With both settings at 0.8, opening gives the two combat channels 0.24 and the music 0.4.
void AudioController::onFullScreenOpen() { applyFullScreen(0.3, 0.5); }

void AudioController::onFullScreenClose() { applyFullScreen(1, 1); }

// Straight on the sound service from the settings: the volumes of `AudioManager` stay as
// they are.
void AudioController::applyFullScreen(double effectFactor, double musicFactor) {
    // Read at each call, so closing a window applies the settings as they are then, including
    // changes made while it was open.
    const auto& settings = ctx().modules().get<SettingsManager>();
    const double e = settings.getEffectVal();
    const double m = settings.getMusicVal();
    Audio& audio = ctx().game().audio();
    audio.setChannelVolume(Audio::Channel::FightEffect, e * effectFactor);
    audio.setChannelVolume(Audio::Channel::RoleFightEffect, e * effectFactor);
    audio.setBGMVolume(m * musicFactor);
}
