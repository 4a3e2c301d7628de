/*
 * Plain value that the skill manager stores per slot; the slot's number is the key of the
 * manager's map, not a field here.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/skill/SkillConst.h"

// One HUD shortcut slot's skill.
struct ShortCutVo {
    int64_t tid = 0;
    std::string icon;
    bool isLock = false;
    SkillConst::SkillPos hudPosition = SkillConst::SkillPos::Normal;

    int64_t getTid() const { return tid; }
    const std::string& getIcon() const { return icon; }
    bool getIsLock() const { return isLock; }
    SkillConst::SkillPos getHudPosition() const { return hudPosition; }
};
