#pragma once
#include <cstdint>
#include <string>

#include "game/scene/LivethingConst.h"

// A monster template, as the scene service knows it: the body model and the weapon models
// (0 for none); for the scene map its name, kind and level.
struct MonsterBaseVo {
    int64_t tid = 0;
    int64_t modelId = 0;
    int64_t rightWeapon = 0;
    int64_t leftWeapon = 0;
    std::string name{};
    LivethingConst::MonsterType monsterType = LivethingConst::MonsterType::Normal;
    int64_t level = 0;

    const std::string& getName() const { return name; }
    LivethingConst::MonsterType getMonsterType() const { return monsterType; }
    int64_t getLevel() const { return level; }

    int64_t getModelId() const { return modelId; }
    int64_t getRightWeapon() const { return rightWeapon; }
    int64_t getLeftWeapon() const { return leftWeapon; }
};
