#include "core/global/FeatureRegistry.h"
#include "game/camp/model/CampAssistManager.h"
#include "game/camp/model/CampManager.h"
#include "game/camp/model/CampMineManager.h"
#include "game/camp/model/CampRedPocketManager.h"

void registerCamp(FeatureRegistry& r) {
    r.model<CampManager>();
    r.model<CampAssistManager>();
    r.model<CampMineManager>();
    r.model<CampRedPocketManager>();
}
