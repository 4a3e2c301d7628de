#include "game/audio/model/AudioManager.h"

#include "core/global/ConfigManager.h"
#include "core/utils/NumberText.h"

const AudioVo* AudioManager::getAudio(std::string_view id) {
    if (!mAudioDic) {
        parseAudio();
    }
    auto it = mAudioDic->find(id);
    return it == mAudioDic->end() ? nullptr : &it->second;
}

const AudioVo* AudioManager::getAudio(int64_t id) { return getAudio(numberToText(id)); }

void AudioManager::parseAudio() {
    mAudioDic.emplace();
    ConfigManager::forEachRow("audio", [this](const ConfigManager::RowKey& key, const cfg::View& row) {
        std::string id = key.text();
        mAudioDic->insert_or_assign(id, AudioVo(id, row));
    });
}
