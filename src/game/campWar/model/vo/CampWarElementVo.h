#pragma once
#include <cstdint>

// A battlefield element as the server last reported it.
struct CampWarElementVo {
    int64_t id = 0;
    // The element's monster template.
    int64_t monTid = 0;
    // Its scene position, x and z.
    int64_t posX = 0;
    int64_t posY = 0;
    // The element still stands.
    bool isAlive = true;
};
