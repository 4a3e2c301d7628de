#include "game/equip/view/tab/EquipGroupChoice.h"

#include <optional>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "game/bag/model/RoleEquipManager.h"
#include "game/equip/model/EquipConst.h"

int chooseEquipGroup(int zsLv, const std::function<bool(int)>& red,
                     const std::function<std::vector<int>(int)>& positions) {
    const RoleEquipManager& worn = AppContext::current().modules().get<RoleEquipManager>();
    std::optional<int> equipped;
    for (int group : {EquipConst::EvolutionSubTabType::Armor, EquipConst::EvolutionSubTabType::Weapon}) {
        if (red(group)) {
            return group;
        }
        if (!equipped) {
            for (int pos : positions(group)) {
                if (worn.findEquipByPos(zsLv, pos)) {
                    equipped = group;
                    break;
                }
            }
        }
    }
    return equipped.value_or(EquipConst::EvolutionSubTabType::Armor);
}
