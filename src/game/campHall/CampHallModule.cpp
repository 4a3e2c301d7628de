#include "core/global/FeatureRegistry.h"
#include "game/campHall/model/CampBossManager.h"
#include "game/campHall/model/CampHallManager.h"
#include "game/campHall/model/CampfireDanceManager.h"

void registerCampHall(FeatureRegistry& r) {
    r.model<CampfireDanceManager>();
    r.model<CampBossManager>();
    r.model<CampHallManager>();
}
