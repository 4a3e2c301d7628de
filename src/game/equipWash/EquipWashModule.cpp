#include "core/global/FeatureRegistry.h"
#include "core/global/ModulesDefine.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/equip/EquipHooks.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/equipWash/view/tab/EquipEnchantTab.h"
#include "game/equipWash/view/tab/EquipExerciseTab.h"

void registerEquipWash(FeatureRegistry& r) {
    r.model<EquipEnchantManager>();
    r.model<EquipExerciseManager>();
    // Tabs 4 and 5 of the forge window.
    r.view<EquipEnchantTab>(UIRow::of("game/equipWash/view/tab/EquipEnchantTab", UIDefine::TAB, std::nullopt));
    r.view<EquipExerciseTab>(UIRow::of("game/equipWash/view/tab/EquipExerciseTab", UIDefine::TAB, std::nullopt));
    // The forge asks both tabs for their red points.
    ModulesDefine& modules = r.modules();
    if (EquipHooks* forge = modules.find<EquipHooks>()) {
        forge->checkEnchantThingTip = [&modules] { modules.get<EquipEnchantManager>().checkTabThingTip(); };
        forge->checkExerciseThingTip = [&modules] { modules.get<EquipExerciseManager>().checkTabThingTip(); };
    }
}
