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
    // Where the function's HUD icon goes and what follows its unlock.
    struct HudFields {
        // Tens: the HUD icon line 1 to 4, units: the slot in it; 0: no slot.
        int64_t areaSort = 0;
        bool directShow = false;
        bool onFlyIcon = false;
        // A picture under "image/mainMenu/".
        std::string icon;
        // The function whose HUD or menu button leads to this one.
        int64_t entrance = 0;
        // The guide to start after the icon's flight; 0: none.
        int64_t guideTid = 0;
        // The function's HUD control shows as soon as it unlocks.
        bool rightNowShow = false;
    };

    explicit ModuleOpenVo(Fields f) : mFields(std::move(f)) {}
    ModuleOpenVo(Fields f, HudFields hud) : mFields(std::move(f)), mHud(std::move(hud)) {}

    int64_t getTid() const { return mFields.tid; }
    ModuleOpenConst::OpenType getOpenTypeByTid() const { return mFields.openType; }
    int64_t getOpenLevel() const { return mFields.openLevel; }
    int64_t getOpenZhuanShengLevel() const { return mFields.openZhuanShengLevel; }
    int64_t getTaskTid() const { return mFields.taskTid; }
    int64_t getOpenDay() const { return mFields.openDay; }
    const std::string& getName() const { return mFields.name; }
    int64_t getAreaSort() const { return mHud.areaSort; }
    bool getDirectShow() const { return mHud.directShow; }
    bool getOnFlyIcon() const { return mHud.onFlyIcon; }
    const std::string& getIcon() const { return mHud.icon; }
    int64_t getEntrance() const { return mHud.entrance; }
    int64_t getGuideTid() const { return mHud.guideTid; }
    bool getRightNowShow() const { return mHud.rightNowShow; }

private:
    Fields mFields;
    HudFields mHud;
};
