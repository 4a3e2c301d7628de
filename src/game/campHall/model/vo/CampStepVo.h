/*
 * Holds one rank's values: its names and icon, its promotion conditions, the physical figures, the
 * awards and the attributes. The constructor fills them all and the public methods only read them,
 * so one object can be handed around by const pointer. The getters that return references stay
 * valid only while the object lives.
 */
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/att/model/vo/KeyValueVo.h"

// The forward declaration is enough, because the list holds shared pointers and this header never
// looks inside the type.
class PropsVo;

// One rank row of "camp_post". The award package is resolved once, when the row is read.
class CampStepVo : public BaseVo {
public:
    using PropsList = std::vector<std::shared_ptr<const PropsVo>>;
    CampStepVo(cfg::View row, PropsList awards);

    int64_t getLevel() const { return mLevel; }
    int64_t getLevelStep() const { return mLevelStep; }
    const std::string& getName() const { return mName; }
    const std::string& getSimpleName() const { return mSimpleName; }
    int64_t getIcon() const { return mIcon; }
    // The rank's number inside its step; 10 reads as 0.
    int64_t getIconLevel() const { return mIconLevel; }
    int64_t getType() const { return mType; }
    int64_t getDupFight() const { return mDupFight; }
    const PropsList& getAwardList() const { return mAwardArr; }
    // By ascending attribute id.
    const std::vector<KeyValueVo>& getAttrList() const { return mAttrArr; }
    // The same attributes as the list, keyed for look-up by id; an id given twice has only its
    // last value here.
    const std::map<int, int64_t>& getAttrDic() const { return mAttrDic; }
    int64_t getNeedLev() const { return mNeedLev; }
    int64_t getNeedDup() const { return mNeedDup; }
    int64_t getNeedTask() const { return mNeedTaskId; }
    int64_t getRecoverPhysical() const { return mRecoverPhysical; }
    int64_t getCastPhysical() const { return mCastPhysical; }
    int64_t getMaxPhysical() const { return mMaxPhysical; }
    int64_t getRangePhysical() const { return mRangePhysical; }
    const std::string& getFontName() const { return mFontName; }
    const std::string& getFontType() const { return mFontTyle; }

private:
    int64_t mLevel = 0;
    int64_t mLevelStep = 0;
    std::string mName;
    std::string mSimpleName;
    int64_t mIcon = 0;
    int64_t mIconLevel = 0;
    int64_t mType = 0;
    int64_t mDupFight = 0;
    int64_t mRecoverPhysical = 0;
    int64_t mCastPhysical = 0;
    int64_t mMaxPhysical = 0;
    int64_t mRangePhysical = 0;
    // Shares ownership of the award entries, which are read-only through this list. Empty when the
    // row's award_id is not positive.
    PropsList mAwardArr;
    std::vector<KeyValueVo> mAttrArr;
    std::map<int, int64_t> mAttrDic;
    int64_t mNeedLev = 0;
    int64_t mNeedDup = 0;
    int64_t mNeedTaskId = 0;
    // Both font members keep these values when the row has no font entry or an empty one.
    std::string mFontName = "10001";
    std::string mFontTyle = "A";
};
