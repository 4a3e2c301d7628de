#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/skill/model/vo/SkillBaseVo.h"

class FigureSkillUpBaseVo;
namespace GrowWingProtocol {
class pt_grow_skill;
}

// An owned growth-line skill: the skills service's record of it (none when that service has
// no record: empty name, colour 0) and its level with the level record's values.
class FigureSkillVo {
public:
    void setBaseSkillData(const SkillBaseVo* base) {
        if (base) {
            mBase = *base;
        } else {
            mBase.reset();
        }
    }
    // The id and level from the server; the level record's values when it is given, else
    // the previous ones.
    void setUpGradeData(const GrowWingProtocol::pt_grow_skill& msg, const FigureSkillUpBaseVo* grade, int tabType);

    int64_t getTid() const { return mTid; }
    std::string getName() const { return mBase ? mBase->getName() : std::string(); }
    int64_t getColor() const { return mBase ? mBase->getColor() : 0; }
    const std::optional<SkillBaseVo>& getSkillBaseVo() const { return mBase; }

    int64_t getSkillLv() const { return mSkillLv; }
    void setSkillLv(int64_t lv) { mSkillLv = lv; }
    int64_t getLvLimit() const { return mLvLimit; }
    void setLvLimit(int64_t lv) { mLvLimit = lv; }
    int64_t getCostTid() const { return mCostTid; }
    void setCostTid(int64_t tid) { mCostTid = tid; }
    int64_t getCostNum() const { return mCostNum; }
    void setCostNum(int64_t n) { mCostNum = n; }
    const std::string& getSkillDec() const { return mSkillDec; }
    void setSkillDec(std::string dec) { mSkillDec = std::move(dec); }
    int64_t getPos() const { return mPos; }
    int64_t getMaxLv() const { return mMaxLv; }
    void setMaxLv(int64_t lv) { mMaxLv = lv; }
    int getTabType() const { return mTabType; }
    void setTabType(int type) { mTabType = type; }
    int64_t getIsShowBtn() const { return mIsShowBtn; }
    int64_t getDecVal() const { return mDecVal; }
    int64_t getIsPercent() const { return mIsPercent; }
    void setIsPercent(int64_t p) { mIsPercent = p; }

private:
    std::optional<SkillBaseVo> mBase;
    int64_t mTid = 0;
    int64_t mSkillLv = 0;
    int64_t mLvLimit = 0;
    int64_t mCostTid = 0;
    int64_t mCostNum = 0;
    std::string mSkillDec;
    int64_t mPos = 0;
    int64_t mMaxLv = 0;
    int mTabType = 0;
    int64_t mIsShowBtn = 0;
    int64_t mDecVal = 0;
    int64_t mIsPercent = 0;
};
