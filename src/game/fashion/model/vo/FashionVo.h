#pragma once
#include <cstdint>

#include "game/fashion/model/vo/FashionBaseVo.h"

namespace FashionProtocol {
class pt_fashion;
}

// The live record of a costume the server reported: a second record over its config row, so
// that it answers every config query itself, with the owned state on top.
class FashionVo : public FashionBaseVo {
public:
    explicit FashionVo(const FashionBaseVo& base);

    void parseMsgData(const FashionProtocol::pt_fashion& msg);

    int getStar() const override { return mStar; }
    bool getIsWearing() const override { return mIsWearing; }
    int64_t getExpireTime() const override { return mExpireTime; }
    void setIsNew(bool isNew) { mIsNew = isNew; }
    bool getIsNew() const override { return mIsNew; }
    int64_t getFight() const override { return mFight; }
    int64_t getNextFight() const override { return mNextFight; }
    // Above star 1, or the costume has a star-2 row.
    bool getIsCanUpgrade() const override;
    // No star row for the next star.
    bool getIsMaxStar() const override;
    // Permanent, or expiring strictly after the server clock, asked each time.
    bool getIsActive() const override;

private:
    int mStar = 0;
    bool mIsWearing = false;
    int64_t mExpireTime = 0;
    bool mIsNew = false;
    int64_t mFight = 0;
    int64_t mNextFight = 0;
};
