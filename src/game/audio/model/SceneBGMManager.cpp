/*
 * Keeps the stack of background music entries and sends PLAY_BGM when another entry should sound.
 * insertBGM looks the id up through AudioManager, stacks it by priority and announces either the
 * forced entry or a new top; removeBGM hands over to insertBGM when the playing entry went.
 * mCurAudioVo holds what was last announced, so an unchanged top is not sent again.
 */
#include "game/audio/model/SceneBGMManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "core/utils/NumberText.h"
#include "game/audio/model/AudioManager.h"

void SceneBGMManager::insertBGM(int64_t audioId, bool force) { insertBGM(numberToText(audioId), force); }

void SceneBGMManager::insertBGM(std::string_view audioId, bool force) {
    const AudioVo* vo = ctx().modules().get<AudioManager>().getAudio(audioId);
    if (!vo) {
        log_error("音频文件错误：audioID = ", audioId);
        return;
    }
    if (std::find(mFileArr.begin(), mFileArr.end(), vo) == mFileArr.end()) {
        // In front, so that the stable sort keeps it ahead of older entries of its priority.
        mFileArr.insert(mFileArr.begin(), vo);
        if (mFileArr.size() > 1) {
            std::stable_sort(mFileArr.begin(), mFileArr.end(),
                             [](const AudioVo* a, const AudioVo* b) { return a->getPriority() > b->getPriority(); });
        }
    }
    // A forced entry is sent even if it already plays, and it may lie below the top: a forced 3
    // under a 5 sounds until an unforced insert finds the top differs and sends the 5.
    if (force) {
        dispatchEvent(LocalEvent::PLAY_BGM, *vo, true);
        mCurAudioVo = vo;
        return;
    }
    const AudioVo* top = getCusBGM();
    // One entry per id, so the same id is the same entry.
    if (top && top != mCurAudioVo) {
        dispatchEvent(LocalEvent::PLAY_BGM, *top, false);
        mCurAudioVo = top;
    }
}

void SceneBGMManager::removeBGM(std::string_view audioId) {
    if (mFileArr.size() <= 1) {
        return;
    }
    auto it =
        std::find_if(mFileArr.begin(), mFileArr.end(), [audioId](const AudioVo* e) { return e->getId() == audioId; });
    if (it == mFileArr.end()) {
        return;
    }
    const bool wasPlaying = *it == mCurAudioVo;
    mFileArr.erase(it);
    // At least one entry is left, since a stack of one returned early. Its id is already stacked,
    // so this call only announces the new top.
    if (wasPlaying) {
        insertBGM(mFileArr.front()->getId());
    }
}

bool SceneBGMManager::isPlaying(std::string_view audioId) const {
    return std::any_of(mFileArr.begin(), mFileArr.end(), [audioId](const AudioVo* e) { return e->getId() == audioId; });
}

const AudioVo* SceneBGMManager::getCusBGM() const { return mFileArr.empty() ? nullptr : mFileArr.front(); }

void SceneBGMManager::reset() {
    mFileArr.clear();
    mCurAudioVo = nullptr;
}
