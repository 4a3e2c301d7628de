/*
 * Two choices that keep no state: which group a page opens on, and which list cell is then
 * selected. Both scan in order, return at once on a deciding entry and otherwise fall back on what
 * they remembered.
 */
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
        // A red weapon group still beats worn armour, so a worn piece only sets the fallback and
        // the outer loop goes on.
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

std::optional<size_t> chooseEquipGroupCell(std::span<const EquipGroupCell> cells) {
    std::optional<size_t> candidate, firstWorn;
    for (size_t i = 0; i < cells.size(); ++i) {
        const EquipGroupCell& cell = cells[i];
        if (!cell.worn) {
            continue;
        }
        if (!cell.hasRecord) {
            return std::nullopt;
        }
        // Strictly less keeps the earlier cell on ties: red cells of levels 5, 3, 3 choose index
        // 1.
        if (cell.red && (!candidate || cell.level < cells[*candidate].level)) {
            candidate = i;
        }
        if (!firstWorn) {
            firstWorn = i;
        }
    }
    return candidate.value_or(firstWorn.value_or(0));
}
