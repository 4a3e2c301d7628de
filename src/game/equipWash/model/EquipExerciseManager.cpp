#include "game/equipWash/model/EquipExerciseManager.h"

#include "core/global/ModulesDefine.h"
#include "game/equip/EquipHooks.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipManager.h"

EquipExerciseManager::EquipExerciseManager(AppContext& ctx) : Model(ctx) {
    // The forge's red-point triggers reach the quenching tab through its hook, while this lives.
    if (EquipHooks* hooks = ctx.modules().find<EquipHooks>()) {
        hooks->checkExerciseThingTip = [this] { checkTabThingTip(); };
    }
}

EquipExerciseManager::~EquipExerciseManager() {
    // The registry may be going: its rows go newest first, so the hooks are still there.
    ModulesDefine* modules = ctx().modulesOrNull();
    if (EquipHooks* hooks = modules ? modules->find<EquipHooks>() : nullptr) {
        hooks->checkExerciseThingTip = nullptr;
    }
}

void EquipExerciseManager::checkTabThingTip() {
    if (EquipManager* hub = ctx().modules().find<EquipManager>()) {
        hub->setThingTipState(int(EquipConst::TabType::Exercise.type), false);
    }
}
