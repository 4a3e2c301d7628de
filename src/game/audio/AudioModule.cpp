#include "core/global/FeatureRegistry.h"
#include "game/audio/AudioController.h"
#include "game/audio/model/AudioManager.h"

void registerAudio(FeatureRegistry& r) {
    r.controller<AudioController>();
    r.model<AudioManager>();
}
