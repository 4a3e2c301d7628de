/*
 * Holds the showcase panel as values copied from its packet. There are no setters, so the data
 * changes only through another parseMsgData, and the getters just hand out what that call stored.
 * The strings are returned by reference and live as long as this object.
 */
#pragma once
#include <cstdint>
#include <string>

namespace SevenDayActivityProtocol {
// A forward declaration is enough for the reference parameter and keeps the generated header out
// of the includers.
class pt_seven_weapon_panel;
}

// The showcase panel: the weapon shown with its skill and combat power.
class SevenDayActivityShowModelVo {
public:
    void parseMsgData(const SevenDayActivityProtocol::pt_seven_weapon_panel& record);

    int64_t getSortId() const { return mSortId; }
    int64_t getModeId() const { return mModeId; }
    const std::string& getTabResId() const { return mTabResId; }
    const std::string& getSkillNameRes() const { return mSkillNameRes; }
    int64_t getSkillId() const { return mSkillId; }
    int64_t getFight() const { return mFight; }
    int64_t getLanguageId() const { return mLanguageId; }
    const std::string& getTitleRes() const { return mTitleRes; }
    const std::string& getModelNameRes() const { return mModelNameRes; }
    int64_t getEquipTid() const { return mEquipTid; }
    const std::string& getSkillBgRes() const { return mSkillBgRes; }

private:
    int64_t mSortId = 0;
    int64_t mModeId = 0;
    std::string mTabResId;
    std::string mSkillNameRes;
    int64_t mSkillId = 0;
    int64_t mFight = 0;
    int64_t mLanguageId = 0;
    std::string mTitleRes;
    std::string mModelNameRes;
    std::string mSkillBgRes;
    int64_t mEquipTid = 0;
};
