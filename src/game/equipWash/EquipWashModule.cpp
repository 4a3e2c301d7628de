#include "core/global/FeatureRegistry.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/model/EquipExerciseManager.h"

void registerEquipWash(FeatureRegistry& r) {
    r.model<EquipEnchantManager>();
    r.model<EquipExerciseManager>();
}
