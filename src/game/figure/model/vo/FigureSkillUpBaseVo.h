/*
 * Combines values shared by the whole skill with those of a single level entry. FigureSkillBaseVo
 * builds these records while walking its upgrade list and finds them again by level; FigureSkillVo
 * then copies the values of the one it is given.
 */
#pragma once
#include <cstdint>
#include <string_view>

#include "core/framework/BaseVo.h"

// One level of a wing skill: an entry of its row's `upgrade` list.
class FigureSkillUpBaseVo : public BaseVo {
public:
    // The id, position, maximum level and button flag belong to the parent skill, so they are
    // passed in; the entry supplies the rest. FigureSkillBaseVo passes its list size as maxLv, so
    // each record of a five-entry list gets 5.
    FigureSkillUpBaseVo(int64_t skillId, int64_t pos, cfg::View entry, int64_t maxLv, int64_t isShow)
        : BaseVo(std::move(entry)) {
        parseCfgData(skillId, pos, maxLv, isShow);
    }

    int64_t getSkillId() const { return mSkillId; }
    int64_t getMaxLv() const { return mMaxLv; }
    int64_t getSkillLv() const { return mSkillLv; }
    int64_t getLvLimit() const { return mLvLimit; }
    int64_t getCostTid() const { return mCostTid; }
    int64_t getCostNum() const { return mCostNum; }
    std::string_view getSkillDec() const { return getString("dec"); }
    int64_t getSkillPos() const { return mPos; }
    // 1 when the tip shows its level-up button.
    int64_t getIsShowBtn() const { return mIsShow; }
    int64_t getDecVal() const { return mDecVal; }
    // 1 a percentage, 2 a plain value.
    int64_t getIsPercent() const { return mIsPercent; }

private:
    void parseCfgData(int64_t skillId, int64_t pos, int64_t maxLv, int64_t isShow) {
        mSkillId = skillId;
        mPos = pos;
        mMaxLv = maxLv;
        mIsShow = isShow;
        // Taken from the entry, not from its place in the list; getUpgradeDataByLv() matches on
        // this value.
        mSkillLv = getInt("lv");
        // This is the entry's own limit; FigureSkillBaseVo reads a column of the same name from
        // the skill's row for its opening level.
        mLvLimit = getInt("lv_limit");
        mCostTid = getInt("cost_tid");
        mCostNum = getInt("cost_num");
        mDecVal = getInt("dec_val");
        mIsPercent = getInt("is_percent");
    }

    int64_t mSkillId = 0;
    int64_t mPos = 0;
    int64_t mMaxLv = 0;
    int64_t mIsShow = 0;
    int64_t mSkillLv = 0;
    int64_t mLvLimit = 0;
    int64_t mCostTid = 0;
    int64_t mCostNum = 0;
    int64_t mDecVal = 0;
    int64_t mIsPercent = 0;
};
