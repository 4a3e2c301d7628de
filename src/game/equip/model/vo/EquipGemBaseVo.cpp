/*
 * Unpacks a gem row into its attributes and the lists of where it fits; the sacred weapon flag is
 * set only by the value 1, not by any non-zero one.
 */
#include "game/equip/model/vo/EquipGemBaseVo.h"

#include "game/equip/model/EquipRows.h"

EquipGemBaseVo::EquipGemBaseVo(int64_t tid, cfg::View row)
    : BaseVo(std::move(row)), mTid(tid), mLevel(getInt("level")), mType(getInt("type")),
      mIsSacredWeapon(getInt("sacredweapon_type") == 1),
      mAttList(EquipRows::keyValues(this->row(), "attr_list", "type", "val")),
      mPosList(EquipRows::ints(this->row(), "pos")), mShieldTidList(EquipRows::ints(this->row(), "shield_pos")),
      mArmorTidList(EquipRows::ints(this->row(), "armor_pos")) {}
