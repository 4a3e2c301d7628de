/*
 * Fills the members from the table row at construction; the lists read this->row() because the
 * parameter has already been moved from.
 */
#include "game/camp/model/vo/CampStudyRoleVo.h"

#include "game/camp/model/vo/CampStudyVoRows.h"

CampStudyRoleVo::CampStudyRoleVo(int64_t id, cfg::View row)
    : BaseVo(std::move(row)), mId(id), mType(static_cast<int>(getInt("type"))), mLv(static_cast<int>(getInt("level"))),
      mCast(getInt("price")), mCampLv(getInt("camp_lv")), mUnlock(CampStudyVoRows::idList(this->row(), "unlock")),
      mAttrList(CampStudyVoRows::attrList(this->row())) {}
