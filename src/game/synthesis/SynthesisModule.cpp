#include "core/global/FeatureRegistry.h"
#include "game/synthesis/model/SynthesisEquipUpQualityManager.h"
#include "game/synthesis/model/SynthesisManager.h"

void registerSynthesis(FeatureRegistry& r) {
    r.model<SynthesisManager>();
    r.model<SynthesisEquipUpQualityManager>();
}
