#include "core/global/FeatureRegistry.h"
#include "game/audio/AudioController.h"
#include "game/audio/BossBGMController.h"
#include "game/audio/SceneBGMController.h"
#include "game/audio/model/AudioManager.h"
#include "game/audio/model/SceneBGMManager.h"

void registerAudio(FeatureRegistry& r) {
    r.controller<AudioController>();
    r.controller<SceneBGMController>();
    r.controller<BossBGMController>();
    r.model<AudioManager>();
    r.model<SceneBGMManager>();
}
