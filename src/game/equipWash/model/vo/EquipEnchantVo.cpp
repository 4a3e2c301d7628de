#include "game/equipWash/model/vo/EquipEnchantVo.h"

#include "game/equip/model/EquipRows.h"

void EquipEnchantVo::parseConfigData(const cfg::View& row) {
    mEnchantConsumeList = EquipRows::keyValues(row, "enchant_consume", "tid", "num");
    mBreakConsumeList = EquipRows::keyValues(row, "break_consume", "tid", "num");
    mBreakAddList = EquipRows::addList(row, "break_add");
    mBreakLimitStar = row.getInt("limit_star");
}
