#include "core/global/FeatureRegistry.h"
#include "game/equip/EquipController.h"
#include "game/equip/model/EquipBuildManager.h"
#include "game/equip/model/EquipEvolutionManager.h"
#include "game/equip/model/EquipGemManager.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRebirthManager.h"
#include "game/equip/model/EquipStrengthenManager.h"

void registerEquip(FeatureRegistry& r) {
    r.model<EquipManager>();
    r.model<EquipStrengthenManager>();
    r.model<EquipEvolutionManager>();
    r.model<EquipGemManager>();
    r.model<EquipBuildManager>();
    r.model<EquipRebirthManager>();
    r.controller<EquipController>();
    r.protocol("EquipProtocol");
}
