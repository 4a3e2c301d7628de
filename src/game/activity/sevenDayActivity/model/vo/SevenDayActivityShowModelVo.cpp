/*
 * Copies the showcase record into plain members. Each field is overwritten, so nothing of an
 * earlier record survives a new parse.
 */
#include "game/activity/sevenDayActivity/model/vo/SevenDayActivityShowModelVo.h"

#include "SevenDayActivityProtocol.pb.h"

void SevenDayActivityShowModelVo::parseMsgData(const SevenDayActivityProtocol::pt_seven_weapon_panel& record) {
    mSortId = record.sort_id();
    mModeId = record.mode_id();
    mTabResId = record.tab_name();
    mSkillNameRes = record.skill_name();
    mSkillId = record.skill_id();
    mFight = record.fight();
    mLanguageId = record.lang_id();
    mTitleRes = record.title_id();
    mModelNameRes = record.model_name();
    // The packet calls this equip_id; readers get it through getEquipTid.
    mEquipTid = record.equip_id();
    mSkillBgRes = record.skill_bg();
}
