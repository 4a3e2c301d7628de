#include "core/global/FeatureRegistry.h"
#include "core/ui/UIDefine.h"
#include "core/ui/UIList.h"
#include "game/equipWash/EquipEnchantController.h"
#include "game/equipWash/EquipExerciseController.h"
#include "game/equipWash/EquipWashController.h"
#include "game/equipWash/model/EquipEnchantManager.h"
#include "game/equipWash/model/EquipExerciseManager.h"
#include "game/equipWash/model/EquipWashManager.h"
#include "game/equipWash/view/EquipEnchantAttTipsView.h"
#include "game/equipWash/view/EquipEnchantLockView.h"
#include "game/equipWash/view/EquipExerciseResonanceView.h"
#include "game/equipWash/view/EquipWashResonanceView.h"
#include "game/equipWash/view/tab/EquipEnchantTab.h"
#include "game/equipWash/view/tab/EquipExerciseTab.h"
#include "game/equipWash/view/tab/EquipWashTab.h"

void registerEquipWash(FeatureRegistry& r) {
    // Each manager installs the forge's red-point hook of its tab while it lives.
    r.model<EquipEnchantManager>();
    r.model<EquipExerciseManager>();
    r.model<EquipWashManager>();
    r.controller<EquipEnchantController>();
    r.controller<EquipExerciseController>();
    r.controller<EquipWashController>();
    r.protocol("EquipWashProtocol");
    // Tabs 4 and 5 of the forge window.
    r.view<EquipEnchantTab>(UIRow::of("game/equipWash/view/tab/EquipEnchantTab", UIDefine::TAB, std::nullopt));
    r.view<EquipExerciseTab>(UIRow::of("game/equipWash/view/tab/EquipExerciseTab", UIDefine::TAB, std::nullopt));
    // The wash tab has a row but no forge tab type: no button of the forge lists it.
    r.view<EquipWashTab>(UIRow::of("game/equipWash/view/tab/EquipWashTab", UIDefine::TAB, std::nullopt));
    r.view<EquipEnchantLockView>(
        UIRow::of("game/equipWash/view/EquipEnchantLockView", UIDefine::MODAL_POP_UP, UIDefine::UI_ORDER_FRAME));
    r.view<EquipExerciseResonanceView>(
        UIRow::of("game/equipWash/view/EquipExerciseResonanceView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // Opened only by the wash tab's resonance button.
    r.view<EquipWashResonanceView>(
        UIRow::of("game/equipWash/view/EquipWashResonanceView", UIDefine::MODAL, UIDefine::UI_ORDER_FRAME));
    // The tip kind of the enchant attributes, opened by its name.
    r.view<EquipEnchantAttTipsView>(
        UIRow::of("game/equipWash/view/EquipEnchantAttTipsView", UIDefine::POP_UP, UIDefine::UI_ORDER_TIP));
}
