/*
 * Holds one suit step's fixed data, but not its activated state, which is looked up in the owner's
 * set.
 */
#include "game/equip/model/vo/EquipStrengthenSuitInfoVo.h"

#include "game/equip/model/EquipRows.h"

// `activeSuits` is kept by address, not copied: the set must outlive this object, and later
// insertions show at once.
EquipStrengthenSuitInfoVo::EquipStrengthenSuitInfoVo(int64_t id, int showType, cfg::View row,
                                                     const std::set<int64_t>& activeSuits)
    : BaseVo(std::move(row)), mId(id), mShowType(showType), mNeedLv(int(getInt("strengthen_level"))),
      mColor(getInt("default_color")), mPosList(EquipRows::ints(this->row(), "pos_list")),
      mAttList(EquipRows::keyValues(this->row(), "attr", "type1", "val1")),
      mConsumeList(EquipRows::keyValues(this->row(), "consume", "tid", "num")),
      mAddList(EquipRows::addList(this->row())), mActiveSuits(&activeSuits) {}

bool EquipStrengthenSuitInfoVo::getIsActive() const { return mActiveSuits->count(mId) != 0; }
