#pragma once
#include <cstdint>

// One skill of the own role: its level and its cooldown.
struct SkillVo {
    int64_t tid = 0;
    int64_t level = 0;
    // The cooldown group; 0: the skill is its own group.
    int64_t gcdGroup = 0;
    // The full cooldown, ms.
    int64_t cdTime = 0;
    // Whether the role has activated it; a locked shortcut of an active skill shows the lock
    // background over a usable button.
    bool active = false;

    int64_t getTid() const { return tid; }
    int64_t getLevel() const { return level; }
    int64_t getGcdGroup() const { return gcdGroup; }
    int64_t getCDTime() const { return cdTime; }
    bool getActive() const { return active; }
};
