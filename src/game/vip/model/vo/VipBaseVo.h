#pragma once
#include <cstdint>

// One VIP level's record, as far as it is read so far: the level itself.
class VipBaseVo {
public:
    explicit VipBaseVo(int64_t lv) : mLv(lv) {}
    int64_t getLv() const { return mLv; }

private:
    int64_t mLv;
};
