/*
 * Forwards the recording controls to the installed recogniser and keeps the tag in step.
 */
#include "game/sdk/XunfeiUtil.h"

void XunfeiUtil::startSpeechRecognizer(std::string tag) {
    // Set first, so a callback raised inside the start sees the new tag.
    mSign = std::move(tag);
    if (mRecognizer.start) {
        mRecognizer.start();
    }
}

void XunfeiUtil::cancelSpeechRecognizer() {
    mSign.clear();
    if (mRecognizer.cancel) {
        mRecognizer.cancel();
    }
}

void XunfeiUtil::stopSpeechRecognizer() {
    if (mRecognizer.stop) {
        mRecognizer.stop();
    }
}
