#pragma once

#include "game/investmentActivity/model/vo/InvestMentEntryVo.h"
#include "game/investmentActivity/model/vo/TowerInvestMentBaseVo.h"

// An entry of the trial tower plan.
class TowerInvestMentVo : public InvestMentEntryVo<TowerInvestMentBaseVo> {};
