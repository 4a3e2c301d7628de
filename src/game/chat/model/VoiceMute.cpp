/*
 * Holds the reasons for silence as bits: the first one set saves both volumes, the last one
 * cleared restores them.
 */
#include "game/chat/model/VoiceMute.h"

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/audio/model/AudioManager.h"

void VoiceMute::start(Reason reason) {
    AudioManager& audio = mCtx.modules().get<AudioManager>();
    // A later start would read the zeros set below and lose the real volumes.
    if (mReasons == 0) {
        mLastAudio = audio.getAudioVolume();
        mLastSound = audio.getSoundVolume();
    }
    mReasons |= bit(reason);
    audio.setAudioVolume(0);
    audio.setSoundVolume(0);
}

void VoiceMute::end(Reason reason) {
    if (!isOn(reason)) {
        return;
    }
    mReasons &= ~bit(reason);
    if (mReasons == 0) {
        AudioManager& audio = mCtx.modules().get<AudioManager>();
        audio.setAudioVolume(mLastAudio);
        audio.setSoundVolume(mLastSound);
    }
}
