/*
 * Works out how a month card's purchase stands from its stored record and the game clock; a card
 * ending exactly now already counts as not bought.
 */
#include "game/investmentActivity/model/MoonCardManager.h"

#include "core/common/AppContext.h"
#include "core/global/GameManager.h"

MoonCardConst::BuyType MoonCardManager::getMoonCardState(MoonCardConst::CardType type) const {
    using MoonCardConst::BuyType;
    auto it = mCards.find(type);
    if (it == mCards.end() || it->second.endTime <= ctx().gameManager().getClientTime()) {
        return BuyType::NoBuy;
    }
    return it->second.todayGot ? BuyType::BuyCanNotGot : BuyType::BuyCanGet;
}
