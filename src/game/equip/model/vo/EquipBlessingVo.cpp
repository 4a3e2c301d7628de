/*
 * Reads a blessing row once into plain fields; a missing `attr` or `consume` table simply leaves
 * that list empty.
 */
#include "game/equip/model/vo/EquipBlessingVo.h"

#include "game/equip/model/EquipRows.h"

EquipBlessingVo::EquipBlessingVo(cfg::View row)
    : BaseVo(std::move(row)), mPos(int(getInt("pos"))), mZsLv(int(getInt("zhuansheng"))),
      mAttList(EquipRows::keyValues(this->row(), "attr", "type", "val")),
      mMaterialList(EquipRows::keyValues(this->row(), "consume", "consume_item", "consume_num")) {}
