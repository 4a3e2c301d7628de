#include "game/investmentActivity/model/InvestmentActivityManager.h"

bool InvestmentActivityManager::getThingTipStateByType(int64_t tabType) const {
    auto it = mThingTips.find(tabType);
    return it != mThingTips.end() && it->second;
}
