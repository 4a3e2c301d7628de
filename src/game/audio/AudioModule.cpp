#include "core/global/FeatureRegistry.h"
#include "game/audio/model/AudioManager.h"

void registerAudio(FeatureRegistry& r) { r.model<AudioManager>(); }
