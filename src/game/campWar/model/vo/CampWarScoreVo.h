#pragma once
#include <cstdint>

// One faction's standing in the war.
struct CampWarScoreVo {
    int64_t campID = 0;
    int64_t rank = 0;
    int64_t score = 0;
    // 0 none, 1 first to take the tower, 2 holder of the tower at the end, 3 both.
    int extraState = 0;
    // Seconds the faction has held the tower.
    int64_t time = 0;
    // 0 none, 1 attacker, 2 defender.
    int campState = 0;
    // Added to `time` where it is shown; nothing changes it.
    int64_t extraTime = 0;
};
