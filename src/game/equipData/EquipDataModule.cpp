/*
 * Registers the record store, the controller that fills it and the protocol its messages use.
 */
#include "core/global/FeatureRegistry.h"
#include "game/equipData/EquipDataController.h"
#include "game/equipData/model/EquipDataManager.h"

void registerEquipData(FeatureRegistry& r) {
    r.model<EquipDataManager>();
    r.controller<EquipDataController>();
    r.protocol("EquipDataProtocol");
}
