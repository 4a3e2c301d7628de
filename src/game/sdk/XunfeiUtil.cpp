#include "game/sdk/XunfeiUtil.h"

#include "game/sdk/SdkXunfei.h"

void XunfeiUtil::startSpeechRecognizer(std::string tag) {
    mSign = std::move(tag);
    SdkXunfei::startSpeechRecognizer();
}

void XunfeiUtil::cancelSpeechRecognizer() {
    mSign.clear();
    SdkXunfei::cancelSpeechRecognizer();
}

void XunfeiUtil::stopSpeechRecognizer() { SdkXunfei::stopSpeechRecognizer(); }
