/*
 * Stores the daily recharge's tiers, amount and claimed ids and follows each store with events.
 * The events carry no values, so a listener has to read the getters again.
 */
#include "game/activity/model/TodayMoneyManager.h"

const std::vector<TodayMoneyVo>& TodayMoneyManager::getAwardList(RechargeType type) const {
    // One shared empty list, so the returned reference stays valid for a kind without tiers.
    static const std::vector<TodayMoneyVo> none;
    auto it = mTiers.find(type);
    return it == mTiers.end() ? none : it->second;
}

void TodayMoneyManager::setAwardList(RechargeType type, std::vector<TodayMoneyVo> tiers) {
    mTiers[type] = std::move(tiers);
    dispatchEvent(LocalEvent::UDPATE_TODAYMONEY_INFO);
    dispatchEvent(LocalEvent::UPDATE_RED_POINT);
}

void TodayMoneyManager::setTodayMoney(int64_t amount) {
    mTodayMoney = amount;
    dispatchEvent(LocalEvent::UDPATE_TODAYMONEY_INFO);
    dispatchEvent(LocalEvent::UPDATE_RED_POINT);
}

void TodayMoneyManager::setIsGotById(int64_t id) {
    mGot.insert(id);
    dispatchEvent(LocalEvent::UPDATE_GET_SUCCESS);
    dispatchEvent(LocalEvent::UPDATE_RED_POINT);
}

// Clears silently: no event is sent.
void TodayMoneyManager::reset() {
    mShow = false;
    mTiers.clear();
    mTodayMoney = 0;
    mGot.clear();
}
