#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"

#include "game/equip/model/EquipRows.h"
#include "game/equip/model/EquipStrengthenManager.h"

EquipStrengthenSuitInfoVo::EquipStrengthenSuitInfoVo(int64_t id, int showType, cfg::View row,
                                                     const EquipStrengthenManager& owner)
    : BaseVo(std::move(row)), mId(id), mShowType(showType), mNeedLv(int(getInt("strengthen_level"))),
      mColor(getInt("default_color")), mPosList(EquipRows::ints(this->row(), "pos_list")),
      mAttList(EquipRows::keyValues(this->row(), "attr", "type1", "val1")),
      mConsumeList(EquipRows::keyValues(this->row(), "consume", "tid", "num")),
      mAddList(EquipRows::addList(this->row())), mOwner(&owner) {}

bool EquipStrengthenSuitInfoVo::getIsActive() const { return mOwner->getSuitIsActived(mId); }
