#include "core/global/FeatureRegistry.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampManager.h"

void registerCamp(FeatureRegistry& r) {
    r.model<CampManager>();
    r.model<CampAssistManager>();
}
