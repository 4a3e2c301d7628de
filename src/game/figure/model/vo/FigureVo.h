#pragma once
#include <cstdint>

#include "game/figure/model/vo/FigureBaseVo.h"

namespace GrowWingProtocol {
class pt_grow_skin;
}

// An owned wing skin: its row, and what the server reports of it.
class FigureVo : public FigureBaseVo {
public:
    FigureVo(const FigureBaseVo& base, const GrowWingProtocol::pt_grow_skin& msg) : FigureBaseVo(base.getTid(), base.row()) {
        parseMsgData(msg);
    }

    // Takes the server's record; the tid stays the row's.
    void parseMsgData(const GrowWingProtocol::pt_grow_skin& msg);

    int64_t getId() const { return mId; }
    void setId(int64_t id) { mId = id; }
    int64_t getStar() const { return mStar; }
    void setStar(int64_t star) { mStar = star; }
    int64_t getLv() const { return mLv; }
    void setLv(int64_t lv) { mLv = lv; }
    int64_t getExp() const { return mExp; }
    void setExp(int64_t exp) { mExp = exp; }
    int64_t getFight() const { return mFight; }

private:
    int64_t mId = 0;
    int64_t mStar = 0;
    int64_t mLv = 0;
    int64_t mExp = 0;
    int64_t mFight = 0;
};
