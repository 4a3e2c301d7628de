#include "game/role/model/vo/RoleVo.h"

#include "game/role/RoleEvents.h"

int64_t RoleVo::getAmount(ShopConst::CurrencyType type) const {
    auto it = mAmounts.find(type);
    return it == mAmounts.end() ? 0 : it->second;
}

void RoleVo::setAmount(ShopConst::CurrencyType type, int64_t amount) {
    auto [it, added] = mAmounts.try_emplace(type, amount);
    if (!added) {
        if (it->second == amount) {
            return;
        }
        it->second = amount;
    } else if (amount == 0) {
        return;
    }
    dispatchEvent(changeEventOf(type), CurrencyChangeRecord{type});
}

void RoleVo::clear() {
    std::map<ShopConst::CurrencyType, int64_t> held = mAmounts;
    for (const auto& [type, amount] : held) {
        setAmount(type, 0);
    }
    mAmounts.clear();
    mCampId = 0;
    mEndurance = 0;
    mMaxEndurance = 0;
    mCdDec = 0;
    mCdInc = 0;
}

const EventName<CurrencyChangeRecord>& RoleVo::changeEventOf(ShopConst::CurrencyType type) {
    using ShopConst::CurrencyType;
    switch (type) {
    case CurrencyType::Gold: return Event::GOLD_CHANGE;
    case CurrencyType::TavrinCoin: return Event::TAVRIN_COIN_CHANGE;
    case CurrencyType::Reputation: return Event::REPUTATION_CHANGE;
    case CurrencyType::CampPhysical: return Event::CAMP_PHYSICAL_CHANGE;
    case CurrencyType::CampTaskFightPoint: break;
    }
    return Event::CAMP_TASK_FIGHT_POINT_CHANGE;
}
