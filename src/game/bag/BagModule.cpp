#include "core/global/FeatureRegistry.h"
#include "game/bag/BagController.h"
#include "game/bag/model/BagManager.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/bag/model/WareHouseManager.h"

void registerBag(FeatureRegistry& r) {
    r.model<BagManager>();
    r.model<WareHouseManager>();
    r.model<RoleEquipManager>();
    r.controller<BagController>();
}
