#pragma once
#include <cstdint>
#include <string>

#include "game/campWar/model/vo/CampWarElementBaseVo.h"

// A battlefield element as the server last reported it, with its table data.
struct CampWarElementVo {
    int64_t id = 0;
    // The element's monster template.
    int64_t monTid = 0;
    // Its scene position, x and z.
    int64_t posX = 0;
    int64_t posY = 0;
    // The element still stands.
    bool isAlive = true;
    int64_t type = 0;
    int64_t camp = 0;
    int showType = 0;
    std::string name{};
    int64_t sort = 0;
    // Whether it stood before the last report.
    bool preIsAlive = true;

    // Takes the row's nine fields; the alive flags stay.
    void setBaseVo(const CampWarElementBaseVo& base) {
        id = base.id();
        monTid = base.monTid();
        posX = base.posX();
        posY = base.posY();
        type = base.type();
        camp = base.camp();
        showType = base.showType();
        name = std::string(base.name());
        sort = base.sort();
    }
};
