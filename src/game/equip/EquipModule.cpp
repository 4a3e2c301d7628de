#include "core/global/FeatureRegistry.h"
#include "game/equip/model/EquipManager.h"

void registerEquip(FeatureRegistry& r) { r.model<EquipManager>(); }
