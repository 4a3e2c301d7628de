#include "game/equipWash/model/EquipExerciseManager.h"

#include "core/global/ModulesDefine.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"

void EquipExerciseManager::checkTabThingTip() {
    if (EquipManager* hub = ctx().modules().find<EquipManager>()) {
        hub->setThingTipState(int(EquipConst::TabType::Exercise.type), false);
    }
}
