/*
 * Turns an evolution row into typed fields and three lists, in row order; that order matters
 * because the rare attribute is given as a place in the list.
 */
#include "game/equip/model/vo/EquipEvolutionVo.h"

#include "game/equip/model/EquipRows.h"

EquipEvolutionVo::EquipEvolutionVo(cfg::View row)
    : BaseVo(std::move(row)), mLevel(int(getInt("level"))), mEquipPos(int(getInt("pos"))),
      mSpeAttIndex(getInt("rare_attr_num")), mNextChangeSpeLv(getInt("rare_attr_change")),
      mLimitStar(getInt("limit_star")), mConsumeList(EquipRows::keyValues(this->row(), "consume", "item", "num")),
      mAttList(EquipRows::keyValues(this->row(), "attr", "type", "val")), mAddList(EquipRows::addList(this->row())) {}
