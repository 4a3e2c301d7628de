#pragma once
#include <cstdint>
#include <string>

// A monster template, as the scene service knows it: the body model and the weapon models
// (0 for none), and its name.
struct MonsterBaseVo {
    int64_t tid = 0;
    int64_t modelId = 0;
    int64_t rightWeapon = 0;
    int64_t leftWeapon = 0;
    std::string name;

    int64_t getModelId() const { return modelId; }
    int64_t getRightWeapon() const { return rightWeapon; }
    int64_t getLeftWeapon() const { return leftWeapon; }
    const std::string& getName() const { return name; }
};
