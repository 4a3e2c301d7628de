/*
 * Loads the evolution and breakthrough tables into nested maps, then tests the worn tier-1 pieces
 * against them to decide red points. A public check builds a fresh EquipCost::Reader and hands it
 * to a private one, so the whole check shares one set of bag counts. checkTabThingTip runs both
 * groups through subTypeThingTip, which tries canEvolve on the positions and then canBreak, and
 * passes the result to EquipManager. The maps are filled in the constructor, and the lookups
 * return pointers into them, so a row must not be kept beyond this manager's life.
 */
#include "game/equip/model/EquipEvolutionManager.h"

#include <algorithm>

#include "core/global/ModulesDefine.h"
#include "core/utils/LogUtil.h"
#include "game/equip/model/EquipConst.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/EquipManager.h"
#include "game/equip/model/EquipRows.h"
#include "game/equip/model/EquipStrengthenManager.h"
#include "game/equipData/model/vo/EquipDataVo.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"

namespace {

constexpr int kZsLv = EquipConst::ZS_LV_EVOLUTION;

// Whatever is not armour, jewellery included, falls into the weapon group, in line with the
// position lists of the two sub-tabs.
int groupOf(int pos) {
    return EquipConst::checkTypeIsArmor(pos) ? int(EquipConst::EvolutionBreakTabType::Armor.tab.type)
                                             : int(EquipConst::EvolutionBreakTabType::Weapon.tab.type);
}

} // namespace

EquipEvolutionManager::EquipEvolutionManager(AppContext& ctx) : Model(ctx) {
    EquipRows::eachRow("equip_evolution_cfg", [&](int64_t, const cfg::View& row) {
        EquipEvolutionVo vo(row);
        mConsumeMaxNum = std::max(mConsumeMaxNum, vo.getConsumeList().size());
        mLvAttMaxNum = std::max(mLvAttMaxNum, vo.getAttList().size());
        // Position and level are copied out first because the row is then moved into the map. A
        // repeated pair replaces the earlier row.
        const int pos = vo.getEquipPos(), lv = vo.getLevel();
        mUpgradeDic[pos].insert_or_assign(lv, std::move(vo));
    });
    EquipRows::eachRow("equip_evolution_break_cfg", [&](int64_t, const cfg::View& row) {
        EquipEvolutionBreakVo vo(row);
        mBreakConsumeMaxNum = std::max(mBreakConsumeMaxNum, vo.getConsumeList().size());
        mBreakAttMaxNum = std::max(mBreakAttMaxNum, vo.getAttList().size());
        const int group = vo.getType(), step = vo.getStep();
        mBreakDic[group].insert_or_assign(step, std::move(vo));
    });
}

std::vector<int> EquipEvolutionManager::getEquipPosListByViewSubType(int subType) {
    return EquipStrengthenManager::getEquipPosListByViewSubType(subType);
}

const EquipEvolutionVo* EquipEvolutionManager::getUpgradeVo(int pos, int lv) const {
    auto it = mUpgradeDic.find(pos);
    if (it == mUpgradeDic.end()) {
        return nullptr;
    }
    auto row = it->second.find(lv);
    return row == it->second.end() ? nullptr : &row->second;
}

int EquipEvolutionManager::getUpgradeMaxLvByPos(int pos) const {
    auto it = mUpgradeDic.find(pos);
    // The map is ordered by level, so its last key is the highest even if the levels have gaps.
    return it == mUpgradeDic.end() || it->second.empty() ? 0 : it->second.rbegin()->first;
}

const EquipEvolutionBreakVo* EquipEvolutionManager::getBreakVo(int group, int step) const {
    auto it = mBreakDic.find(group);
    if (it == mBreakDic.end()) {
        return nullptr;
    }
    auto row = it->second.find(step);
    return row == it->second.end() ? nullptr : &row->second;
}

int EquipEvolutionManager::getMaxStepBySubTabType(int subType) const {
    auto it = mBreakDic.find(subType);
    return it == mBreakDic.end() || it->second.empty() ? 0 : it->second.rbegin()->first;
}

// Finds the smallest limit level that still reaches `lv`, without relying on limits rising with
// the steps. With limits 10, 20 and 30, level 10 gives the first row, level 15 the row of 20, and
// level 31 null. Step 1 is tried first and wins whenever its limit covers the level.
const EquipEvolutionBreakVo* EquipEvolutionManager::getBreakVoByPosAndLv(int pos, int lv) const {
    const int group = groupOf(pos);
    const EquipEvolutionBreakVo* first = getBreakVo(group, 1);
    if (first && lv <= first->getLimitLv()) {
        return first;
    }
    auto it = mBreakDic.find(group);
    if (it == mBreakDic.end()) {
        return nullptr;
    }
    const EquipEvolutionBreakVo* band = nullptr;
    for (const auto& [step, row] : it->second) {
        if (row.getLimitLv() >= lv && (!band || row.getLimitLv() < band->getLimitLv())) {
            band = &row;
        }
    }
    return band;
}

bool EquipEvolutionManager::checkEquipPosThingTip(int pos) const { return canEvolve(EquipCost::Reader(ctx()), pos); }

bool EquipEvolutionManager::checkViewSubTypeIsCanBreak(int subType) const {
    return canBreak(EquipCost::Reader(ctx()), subType);
}

bool EquipEvolutionManager::checkViewSubTypeThingTip(int subType) const {
    return subTypeThingTip(EquipCost::Reader(ctx()), subType);
}

bool EquipEvolutionManager::canEvolve(const EquipCost::Reader& reader, int pos) const {
    const EquipDataVo* data = reader.getWornEquipData(kZsLv, pos);
    if (!data) {
        return false;
    }
    const EquipEvolutionVo* next = getNextUpgradeVo(data->getSubType(), data->getEvolutionLv());
    // The limits and price come from the row being reached: a piece at level 9 is tested against
    // row 10. Jewellery skips the star condition.
    if (!next || (!data->getIsJewelryEquip() && data->getEquipStar() < next->getLimitStar())) {
        return false;
    }
    return reader.checkIsEnough(next->getConsumeList(), next->getAddList());
}

bool EquipEvolutionManager::canBreak(const EquipCost::Reader& reader, int subType) const {
    const EquipEvolutionBreakVo* row = nullptr;
    for (int pos : getEquipPosListByViewSubType(subType)) {
        const EquipDataVo* data = reader.getWornEquipData(kZsLv, pos);
        if (!data) {
            continue;
        }
        const EquipEvolutionBreakVo* next = getBreakVo(subType, data->getEvolutionStep() + 1);
        // One worn piece below the limit, or already at the last step, blocks the whole group. If
        // the next row's limit is 30, pieces at 30 and 34 pass, but one at 29 ends the check.
        if (!next || data->getEvolutionLv() < next->getLimitLv()) {
            return false;
        }
        // The pieces of a group share its step, so any of them names the same row.
        if (row && row != next) {
            log_warn("evolution break: the pieces of group", subType, "report different steps");
        }
        row = next;
    }
    // `row` is still null when the group wears nothing, so an empty group cannot break through.
    // The price is tested once for the group, not per piece.
    return row && reader.checkIsEnough(row->getConsumeList(), row->getAddList());
}

bool EquipEvolutionManager::subTypeThingTip(const EquipCost::Reader& reader, int subType) const {
    const std::vector<int> positions = getEquipPosListByViewSubType(subType);
    if (std::any_of(positions.begin(), positions.end(), [&](int pos) { return canEvolve(reader, pos); })) {
        return true;
    }
    return canBreak(reader, subType);
}

void EquipEvolutionManager::checkTabThingTip() {
    const ModuleOpenManager* open = ctx().modules().find<ModuleOpenManager>();
    bool flag = false;
    if (open && open->getIsModuleOpenByTid(ModuleOpenConst::FunctionId::EquipEvolution)) {
        const EquipCost::Reader reader(ctx());
        // One Reader serves both groups, so a requirement counted for the armour is not counted
        // again for the weapons.
        flag = subTypeThingTip(reader, EquipConst::EvolutionSubTabType::Armor) ||
               subTypeThingTip(reader, EquipConst::EvolutionSubTabType::Weapon);
    }
    if (EquipManager* hub = ctx().modules().find<EquipManager>()) {
        // Stored even when false, since that is what clears a point left from an earlier check.
        hub->setThingTipState(int(EquipConst::TabType::Evolution.type), flag);
    }
}
