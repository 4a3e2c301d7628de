/*
 * Parses an enchant level's cost lists once, at construction.
 */
#include "game/equipWash/model/vo/EquipEnchantVo.h"

#include "game/equip/model/EquipRows.h"

// The lists read this->row() because the parameter has already been moved into the base.
EquipEnchantVo::EquipEnchantVo(int64_t lv, cfg::View row)
    : BaseVo(std::move(row)), mLv(lv), mEnchantConsumeList(EquipRows::keyValues(this->row(), "enchant_consume", "tid", "num")),
      mBreakConsumeList(EquipRows::keyValues(this->row(), "break_consume", "tid", "num")),
      mBreakAddList(EquipRows::addList(this->row(), "break_add")) {}
