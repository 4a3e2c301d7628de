/*
 * Makes the SdkState, hands its ownership to the registry and gives its voice state holder the
 * recogniser's start, stop and cancel functions.
 */
#include <memory>

#include "core/global/FeatureRegistry.h"
#include "game/sdk/SdkState.h"
#include "game/sdk/SdkXunfei.h"

void registerSdk(FeatureRegistry& r) {
    SdkState& state = r.publish(std::make_unique<SdkState>(r.ctx()));
    state.xunfeiUtil.setRecognizer({.start = &SdkXunfei::startSpeechRecognizer,
                                    .stop = &SdkXunfei::stopSpeechRecognizer,
                                    .cancel = &SdkXunfei::cancelSpeechRecognizer});
}
