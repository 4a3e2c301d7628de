/*
 * Wraps a ready-made tip record for reading: the texts and levels arrive already prepared, and
 * only the maximum and not-active states are worked out here. There are no setters, so a changed
 * skill needs a new object.
 */
#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/tip/TipsConst.h"

// The data of a growth-line skill tip.
class GrowSkillTipsVo {
public:
    // Taken by value and moved, so a caller passing a temporary avoids copying the strings.
    explicit GrowSkillTipsVo(TipsConst::GrowSkillTipsData data) : mD(std::move(data)) {}

    int64_t getSkillTid() const { return mD.skillId; }
    int64_t getLevel() const { return mD.level; }
    int64_t getMaxLevel() const { return mD.maxLevel; }
    // The string getters return references into mD, valid only while this object lives.
    const std::string& getTypeStr() const { return mD.typeStr; }
    const std::string& getName() const { return mD.name; }
    const std::string& getIconUrl() const { return mD.iconUrl; }
    const std::string& getOneDec() const { return mD.oneDec; }
    const std::string& getCurDec() const { return mD.curDec; }
    const std::string& getNextDec() const { return mD.nextDec; }
    const std::string& getMaxDec() const { return mD.maxDec; }
    const std::string& getLvUpDec() const { return mD.lvUpDec; }
    const std::string& getActiveDec() const { return mD.activeDec; }
    bool getIsManual() const { return mD.isManual; }
    int64_t getOpenLv() const { return mD.openLv; }
    // An exact match: level 3 of 3 is the maximum, 2 of 3 is not.
    bool getIsMax() const { return mD.level == mD.maxLevel; }
    bool getIsNotActive() const { return mD.level == 0; }
    const TipsConst::GrowSkillTipsData& getData() const { return mD; }

private:
    TipsConst::GrowSkillTipsData mD;
};
