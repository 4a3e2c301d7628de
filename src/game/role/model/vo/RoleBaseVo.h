#pragma once
#include <cstdint>

// The own role's base record. It exists from start-up on; until the role's data arrives its
// level and combat power are 0.
class RoleBaseVo {
public:
    int64_t getLevel() const { return mLevel; }
    void setLevel(int64_t level) { mLevel = level; }
    int64_t getFight() const { return mFight; }
    void setFight(int64_t fight) { mFight = fight; }

private:
    int64_t mLevel = 0;
    int64_t mFight = 0;
};
