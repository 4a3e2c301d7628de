/*
 * Puts shop goods in order, works out their limits and decides what a confirmed purchase leads to.
 * The sold-out rule, the pieces left and the limit line share two helpers, which read a paid
 * offer's figures from its charge record and those of other goods from the goods record. buyGoods
 * looks the goods up by id at the moment of purchase, checks the limit before the balance, and
 * passes the request on as an event.
 */
#include "game/campLand/view/shop/CampLandGoods.h"

#include <algorithm>
#include <charconv>

#include "core/common/AppContext.h"
#include "core/global/ModulesDefine.h"
#include "core/utils/LanguageUtil.h"
#include "game/base/ShopCurrency.h"
#include "game/campLand/CampLandConst.h"
#include "game/campLand/model/CampLandManager.h"
#include "game/campLand/model/vo/ShopRemoteVo.h"
#include "game/campLand/view/CampLandViewUtil.h"
#include "game/event/AssetsEvents.h"
#include "game/message/Message.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

namespace CampLandGoods {

namespace {
// A paid offer without its charge record has limit 0, which isSoldOut takes as no limit.
int64_t limitOf(const ShopRemoteVo& g) {
    const ChargeGiftVo* offer = g.isCharge() ? g.getChargeVo() : nullptr;
    return g.isCharge() ? (offer ? offer->getLimits() : 0) : g.getLimitNum();
}
int64_t boughtOf(const ShopRemoteVo& g) {
    const ChargeGiftVo* offer = g.isCharge() ? g.getChargeVo() : nullptr;
    return g.isCharge() ? (offer ? offer->getTimes() : 0) : g.getHadNum();
}
// The count arrives as text. Parsing stops at the first character that is not a digit, and text
// without leading digits leaves the value at 0, so it counts as no money.
int64_t balance(int64_t payType) {
    const std::string text = ShopConst::getCurrencyCount(ShopConst::CurrencyType(payType));
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
} // namespace

void sortGoods(std::vector<const ShopRemoteVo*>& goods) {
    std::stable_sort(goods.begin(), goods.end(), [](const ShopRemoteVo* a, const ShopRemoteVo* b) {
        // A later key decides only when the earlier ones tie. A full tie answers false both ways,
        // which stable_sort needs to keep equal goods in place.
        if (a->getBuyState() != b->getBuyState()) {
            return a->getBuyState() < b->getBuyState();
        }
        if (a->getState() != b->getState()) {
            return a->getState() < b->getState();
        }
        return a->getSort() > b->getSort();
    });
}

std::vector<const ShopRemoteVo*> sortedGoods(const CampLandManager& land) {
    std::vector<const ShopRemoteVo*> list;
    for (const auto& [id, vo] : land.getShopInfo().goodsDic) {
        // The pointers lead into the manager's own record and hold only as long as its entries do;
        // keep ids for longer use.
        list.push_back(&vo);
    }
    sortGoods(list);
    return list;
}

bool isSoldOut(const ShopRemoteVo& goods) { return limitOf(goods) > 0 && boughtOf(goods) >= limitOf(goods); }

int64_t remaining(const ShopRemoteVo& goods) { return limitOf(goods) - boughtOf(goods); }

std::string limitText(const ShopRemoteVo& goods) {
    const int64_t type = goods.getLimitType();
    std::string text = CampLandConst::ShopLimitTypeName(type);
    if (type == 0) {
        return text;
    }
    return text + LanguageUtil::getLanguage(kRemainText) + std::to_string(remaining(goods)) + "/" +
           std::to_string(limitOf(goods));
}

void buyGoods(int64_t goodsId, int64_t count) {
    CampLandManager& land = CampLandViewUtil::land();
    const auto& dic = land.getShopInfo().goodsDic;
    const auto it = dic.find(goodsId);
    if (it == dic.end()) {
        return;
    }
    const ShopRemoteVo& goods = it->second;
    AppContext& ctx = app();
    if (isSoldOut(goods)) {
        ctx.modules().get<Message>().show(LanguageUtil::getLanguage(kSoldOutText));
        return;
    }
    if (balance(goods.getPayType()) < goods.getPrice()) {
        ctx.globalEvents().dispatchEvent(Event::ASSETS_ALERT, int(goods.getPayType()));
        return;
    }
    land.dispatchEvent(CampLandManager::LocalEvent::CS_BUY_GOODS, goodsId, std::optional<int>(int(std::max<int64_t>(count, 1))));
}

} // namespace CampLandGoods
