/*
 * Unpacks a strengthening row; its attribute entries use the keys `type1` and `val1`, and its
 * materials `tid` and `num`, so the names passed must match this table.
 */
#include "game/equip/model/vo/EquipStrengthenVo.h"

#include "game/equip/model/EquipRows.h"

EquipStrengthenVo::EquipStrengthenVo(cfg::View row)
    : BaseVo(std::move(row)), mPos(int(getInt("pos"))), mLevel(int(getInt("strengthen_level"))),
      mLimitStar(getInt("limit_star")), mRareAttrIndex(getInt("rare_attr_num")), mNextLv(getInt("rare_attr_change")),
      mAttList(EquipRows::keyValues(this->row(), "attr", "type1", "val1")),
      mMaterialList(EquipRows::keyValues(this->row(), "consume", "tid", "num")),
      mAddList(EquipRows::addList(this->row())) {}
