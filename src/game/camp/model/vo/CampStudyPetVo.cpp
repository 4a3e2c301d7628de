/*
 * Reads the row's numbers, lists and first cost entry into members at construction.
 */
#include "game/camp/model/vo/CampStudyPetVo.h"

#include "game/camp/model/vo/CampStudyVoRows.h"

CampStudyPetVo::CampStudyPetVo(int64_t id, cfg::View row)
    : BaseVo(std::move(row)), mId(id), mType(static_cast<int>(getInt("type"))), mLv(static_cast<int>(getInt("level"))),
      mCampLv(getInt("camp_lv")), mNextId(getInt("lock")), mUnlock(CampStudyVoRows::idList(this->row(), "unlock")),
      mAttrList(CampStudyVoRows::attrList(this->row())) {
    const cfg::View needs = this->row().getTable("needs");
    // Without an entry the cost item and count keep their defaults of 0; entries after the first
    // are not read.
    if (needs && needs.size() > 0) {
        const cfg::View first = needs.getTable(1);
        mCastItemTid = first.getInt(1);
        mCastItemValue = first.getInt(2);
    }
}
