#pragma once
#include <cstdint>

#include "game/investmentActivity/model/vo/InvestMentRowVo.h"

// One row of `lay_boss_investment`: an entry tied to a fort of an expedition layer.
class LayBossInvestMentBaseVo : public InvestMentRowVo {
public:
    explicit LayBossInvestMentBaseVo(cfg::View row) : InvestMentRowVo(std::move(row)) {}

    int64_t getFortId() const { return getInt("fort_id"); }
    int64_t getLayer() const { return getInt("layer"); }
};
