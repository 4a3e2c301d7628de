#pragma once

#include "game/investmentActivity/model/vo/InvestMentRowVo.h"

// One row of `tower_boss_investment`: an entry tied to a total of trial-tower stars.
class TowerInvestMentBaseVo : public InvestMentRowVo {
public:
    explicit TowerInvestMentBaseVo(cfg::View row) : InvestMentRowVo(std::move(row)) {}
};
