#include "game/equipWash/model/EquipEnchantManager.h"

#include "core/global/ModulesDefine.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"

void EquipEnchantManager::checkTabThingTip() {
    if (EquipManager* hub = ctx().modules().find<EquipManager>()) {
        hub->setThingTipState(int(EquipConst::TabType::Enchant.type), false);
    }
}
