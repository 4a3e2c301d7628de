#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "game/moduleOpen/ModuleOpenConst.h"

// The unlock record of one feature: what unlocks it and the name the player knows it by.
class ModuleOpenVo {
public:
    struct Fields {
        int64_t tid = 0;
        ModuleOpenConst::OpenType openType = ModuleOpenConst::OpenType::LevelOpen;
        int64_t openLevel = 0;
        int64_t openZhuanShengLevel = 0; // 0: no rebirth tier needed
        int64_t taskTid = 0;
        int64_t openDay = 0; // 0: no opening day
        std::string name;
    };

    explicit ModuleOpenVo(Fields f) : mFields(std::move(f)) {}

    int64_t getTid() const { return mFields.tid; }
    ModuleOpenConst::OpenType getOpenTypeByTid() const { return mFields.openType; }
    int64_t getOpenLevel() const { return mFields.openLevel; }
    int64_t getOpenZhuanShengLevel() const { return mFields.openZhuanShengLevel; }
    int64_t getTaskTid() const { return mFields.taskTid; }
    int64_t getOpenDay() const { return mFields.openDay; }
    const std::string& getName() const { return mFields.name; }

private:
    Fields mFields;
};
