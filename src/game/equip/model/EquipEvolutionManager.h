#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/equip/model/EquipCost.h"
#include "game/equip/model/vo/EquipEvolutionBreakVo.h"
#include "game/equip/model/vo/EquipEvolutionVo.h"

// Evolution of the tier-1 set and its breakthrough steps: the two tables and the evolution
// red points. It holds no player state; every check reads the live worn set, forge records
// and bag.
class EquipEvolutionManager : public Model {
public:
    static constexpr std::string_view kModuleName = "EquipEvolutionManager";
    explicit EquipEvolutionManager(AppContext& ctx);

    // `Armor`: the armour; `Weapon`: the weapons then the jewellery; else none.
    static std::vector<int> getEquipPosListByViewSubType(int subType);
    // Null for a position or level without a row.
    const EquipEvolutionVo* getUpgradeVo(int pos, int lv) const;
    // Null at the position's last level.
    const EquipEvolutionVo* getNextUpgradeVo(int pos, int lv) const { return getUpgradeVo(pos, lv + 1); }
    // 0 for a position without rows.
    int getUpgradeMaxLvByPos(int pos) const;
    const EquipEvolutionBreakVo* getBreakVo(int group, int step) const;
    int getMaxStepBySubTabType(int subType) const;
    // The step whose band covers the level; null above every band.
    const EquipEvolutionBreakVo* getBreakVoByPosAndLv(int pos, int lv) const;

    size_t getConsumeMaxNum() const { return mConsumeMaxNum; }
    size_t getLvAttMaxNum() const { return mLvAttMaxNum; }
    size_t getBreakConsumeMaxNum() const { return mBreakConsumeMaxNum; }
    size_t getBreakAttMaxNum() const { return mBreakAttMaxNum; }

    // The tier-1 piece at the position can evolve one level now.
    bool checkEquipPosThingTip(int pos) const;
    // The group can break through now; empty positions do not block it.
    bool checkViewSubTypeIsCanBreak(int subType) const;
    bool checkViewSubTypeThingTip(int subType) const;
    // Stores the evolution tab's red point in the hub; false while the function is locked.
    void checkTabThingTip();

private:
    bool canEvolve(const EquipCost::Reader& reader, int pos) const;
    bool canBreak(const EquipCost::Reader& reader, int subType) const;
    bool subTypeThingTip(const EquipCost::Reader& reader, int subType) const;

    // Position -> level -> row; group -> step -> row.
    std::map<int, std::map<int, EquipEvolutionVo>> mUpgradeDic;
    std::map<int, std::map<int, EquipEvolutionBreakVo>> mBreakDic;
    size_t mConsumeMaxNum = 0;
    size_t mLvAttMaxNum = 0;
    size_t mBreakConsumeMaxNum = 0;
    size_t mBreakAttMaxNum = 0;
};
