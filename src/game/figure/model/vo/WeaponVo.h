#pragma once
#include <cstdint>

#include "game/figure/model/vo/WeaponBaseVo.h"

namespace pt {
class pt_grow_weapon;
}

// An owned divine weapon: its configured weapon over the same row, and what the server
// reports of it.
class WeaponVo : public WeaponBaseVo {
public:
    WeaponVo(const WeaponBaseVo& base, const pt::pt_grow_weapon& msg) : WeaponBaseVo(base, 0) { parseMsgData(msg); }

    void parseMsgData(const pt::pt_grow_weapon& msg);

    int64_t getStar() const { return mStar; }
    void setStar(int64_t star) { mStar = star; }
    int64_t getLevel() const { return mLevel; }
    void setLevel(int64_t level) { mLevel = level; }
    // The progress within the current level.
    int64_t getExp() const { return mExp; }
    void setExp(int64_t exp) { mExp = exp; }

private:
    int64_t mStar = 0;
    int64_t mLevel = 0;
    int64_t mExp = 0;
};
