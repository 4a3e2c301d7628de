#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// One level of one node of the academy's pet tree (`academy_pet`).
class CampStudyPetVo : public BaseVo {
public:
    CampStudyPetVo(int64_t id, cfg::View row);

    int64_t getId() const { return mId; }
    int getType() const { return mType; }
    int getLv() const { return mLv; }
    // The first entry of `needs`: the item and count learning this level takes.
    int64_t getCastItemTid() const { return mCastItemTid; }
    int64_t getCastItemValue() const { return mCastItemValue; }
    int64_t getCampLv() const { return mCampLv; }
    const std::vector<int64_t>& getUnLockArr() const { return mUnlock; }
    std::string_view getIcon() const { return getString("icon"); }
    std::string_view getName() const { return getString("name"); }
    const std::vector<KeyValueVo>& getAttrList() const { return mAttrList; }
    // The row learned next in the rotation; 0 for none.
    int64_t getNextId() const { return mNextId; }
    // The faction level at which the pet level cap next rises above this level.
    int64_t getNextCampLv() const { return getInt("next_campmax"); }

private:
    // Read once: the red points read them on every bag change.
    int64_t mId;
    int mType;
    int mLv;
    int64_t mCampLv;
    int64_t mNextId;
    int64_t mCastItemTid = 0;
    int64_t mCastItemValue = 0;
    std::vector<int64_t> mUnlock;
    std::vector<KeyValueVo> mAttrList;
};
