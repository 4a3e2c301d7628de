/*
 * Unpacks a breakthrough row at construction, so the getters only hand out stored values; the base
 * must take the row before any field is read.
 */
#include "game/equip/model/vo/EquipEvolutionBreakVo.h"

#include "game/equip/model/EquipRows.h"

EquipEvolutionBreakVo::EquipEvolutionBreakVo(cfg::View row)
    : BaseVo(std::move(row)), mStep(int(getInt("step"))), mType(int(getInt("type"))), mColor(getInt("color")),
      mLimitLv(int(getInt("limit_level"))), mConsumeList(EquipRows::keyValues(this->row(), "consume", "item", "num")),
      mAttList(EquipRows::keyValues(this->row(), "attr", "type", "val")), mAddList(EquipRows::addList(this->row())) {}
