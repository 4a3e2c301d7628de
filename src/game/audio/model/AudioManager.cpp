/*
 * Holds the sound table and the volume state. Sound means the music and audio the effects; each
 * falls back to the player's setting until a level is set. Their setters store the level, hand it
 * to setChannelVolume for the sound service and then send an event, so listeners that read back
 * get the new value.
 */
#include "game/audio/model/AudioManager.h"

#include "core/global/Audio.h"
#include "core/global/ConfigManager.h"
#include "core/global/Game.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/NumberText.h"
#include "game/setting/SettingsManager.h"

const AudioVo* AudioManager::getAudio(std::string_view id) {
    if (!mAudioDic) {
        parseAudio();
    }
    auto it = mAudioDic->find(id);
    return it == mAudioDic->end() ? nullptr : &it->second;
}

const AudioVo* AudioManager::getAudio(int64_t id) { return getAudio(numberToText(id)); }

// An integer key reads as its decimal text, so `[102]` and `["102"]` are the same id.
void AudioManager::parseAudio() {
    // Created before the rows are read, so a table without rows still counts as parsed.
    mAudioDic.emplace();
    ConfigManager::forEachRow("audio", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        // A later row with the same id replaces the earlier one.
        std::string id = key.text();
        mAudioDic->insert_or_assign(id, AudioVo(id, row));
    });
}

void AudioManager::setSoundVolume(double v) {
    // An unset level equals no number, so the first call goes through even when it matches the
    // player's setting.
    if (mSoundVolume == v) {
        return;
    }
    mSoundVolume = v;
    setChannelVolume(Audio::Channel::BGM, getSoundVolume());
    dispatchEvent(LocalEvent::SOUND_VOLUME_CHANGE);
}

double AudioManager::getSoundVolume() const {
    return mSoundVolume ? *mSoundVolume : ctx().modules().get<SettingsManager>().getMusicVal();
}

void AudioManager::setAudioVolume(double v) {
    if (mAudioVolume == v) {
        return;
    }
    mAudioVolume = v;
    setChannelVolume(Audio::Channel::Effect, getAudioVolume());
    dispatchEvent(LocalEvent::AUDIO_VOLUME_CHANGE);
}

double AudioManager::getAudioVolume() const {
    return mAudioVolume ? *mAudioVolume : ctx().modules().get<SettingsManager>().getEffectVal();
}

void AudioManager::setChannelVolume(const std::string& channel, double v) {
    auto it = mVolumes.find(channel);
    if (it != mVolumes.end() && it->second == v) {
        return;
    }
    mVolumes.insert_or_assign(channel, v);
    ctx().game().audio().setChannelVolume(channel, v);
    dispatchEvent(LocalEvent::CHANEL_VOLUME_CHANGE, channel);
}

double AudioManager::getChannelVolume(std::string_view channel) const {
    auto it = mVolumes.find(channel);
    // 1.0 is reported for a channel not yet set through this class; setting it to 1.0 the first
    // time still reaches the sound service.
    return it == mVolumes.end() ? 1.0 : it->second;
}
