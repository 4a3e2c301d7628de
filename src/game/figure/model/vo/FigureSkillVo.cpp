/*
 * Merges a server skill message with the config record of its level.
 */
#include "game/figure/model/vo/FigureSkillVo.h"

#include "GrowWingProtocol.pb.h"
#include "game/figure/model/vo/FigureSkillUpBaseVo.h"

void FigureSkillVo::setUpGradeData(const GrowWingProtocol::pt_grow_skill& msg, const FigureSkillUpBaseVo* grade,
                                   int tabType) {
    mTid = msg.skill_id();
    mSkillLv = msg.level();
    mTabType = tabType;
    // Id, level and tab type are already updated here, so without a record they sit beside the
    // earlier level's cost, limit and description.
    if (!grade) {
        return;
    }
    mLvLimit = grade->getLvLimit();
    mCostTid = grade->getCostTid();
    mCostNum = grade->getCostNum();
    // Copied into an owned string, since the getter returns only a view.
    mSkillDec = std::string(grade->getSkillDec());
    mPos = grade->getSkillPos();
    mMaxLv = grade->getMaxLv();
    mIsShowBtn = grade->getIsShowBtn();
    mDecVal = grade->getDecVal();
    mIsPercent = grade->getIsPercent();
}
