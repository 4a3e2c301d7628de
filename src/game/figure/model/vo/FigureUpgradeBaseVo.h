#pragma once
#include <cstdint>
#include <vector>

#include "core/framework/BaseVo.h"
#include "game/figure/model/vo/FigureRows.h"

// One star of a wing skin ("wing_skin_upgrade", key skin tid × 100 + star); the values are
// totals at that star.
class FigureUpgradeBaseVo : public BaseVo {
public:
    FigureUpgradeBaseVo(int64_t tid, cfg::View row)
        : BaseVo(std::move(row)), mTid(tid), mLv(getInt("lv")), mAttrList(FigureRows::sortedAttList(this->row(), "attr")),
          mMaterialTid(getInt("material")), mMaxExp(getInt("exp")), mStar(getInt("star")), mSkillId(getInt("skill_id")),
          mSkillLv(getInt("skill_lv")), mRareAttrList(FigureRows::attList(this->row(), "rare_attr")),
          mStarCount(getInt("star_num")) {}

    int64_t getTid() const { return mTid; }
    int64_t getLv() const { return mLv; }
    // By attribute id.
    const std::vector<KeyValueVo>& getAttrList() const { return mAttrList; }
    int64_t getMaterialTid() const { return mMaterialTid; }
    int64_t getMaxExp() const { return mMaxExp; }
    int64_t getStar() const { return mStar; }
    int64_t getSkillId() const { return mSkillId; }
    int64_t getSkillLv() const { return mSkillLv; }
    // In row order.
    const std::vector<KeyValueVo>& getRareAttrList() const { return mRareAttrList; }
    // Activation items for the next star.
    int64_t getStarCount() const { return mStarCount; }

private:
    int64_t mTid;
    int64_t mLv;
    std::vector<KeyValueVo> mAttrList;
    int64_t mMaterialTid;
    int64_t mMaxExp;
    int64_t mStar;
    int64_t mSkillId;
    int64_t mSkillLv;
    std::vector<KeyValueVo> mRareAttrList;
    int64_t mStarCount;
};
