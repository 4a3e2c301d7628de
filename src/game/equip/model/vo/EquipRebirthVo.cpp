/*
 * Unpacks a rebirth price row; the plain materials and the add-equipment requirements stay in
 * separate lists, each empty if its field is missing.
 */
#include "game/equip/model/vo/EquipRebirthVo.h"

#include "game/equip/model/EquipRows.h"

EquipRebirthVo::EquipRebirthVo(cfg::View row)
    : BaseVo(std::move(row)), mZsLv(int(getInt("zhuansheng"))), mTimes(int(getInt("times"))),
      mPosList(EquipRows::ints(this->row(), "poslist")),
      mMaterialList(EquipRows::keyValues(this->row(), "consume", "consume_item", "consume_num")),
      mAddList(EquipRows::addList(this->row())) {}
