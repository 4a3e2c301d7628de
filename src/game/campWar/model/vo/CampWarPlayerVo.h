#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One player's line in the war's statistics.
struct CampWarPlayerVo {
    int64_t id = 0;
    std::string name{};
    int career = 0;
    int64_t campId = 0;
    int64_t damage = 0;
    // Healing done.
    int64_t treat = 0;
    int64_t killPlayer = 0;
    int64_t killArmor = 0;
    int64_t destoryTower = 0;
    int64_t destoryDoor = 0;
    int64_t repairDoor = 0;
    int64_t score = 0;
    // The MVP kinds the player earned.
    std::vector<int> mvpList{};
};
