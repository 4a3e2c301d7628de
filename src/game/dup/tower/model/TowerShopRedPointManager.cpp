/*
 * Remembers when the player last clicked each tower-shop goods and derives from that which goods
 * still want a badge. A click enters through addClickShopItem, is stored as text by writeStore and
 * is announced if it is new. The badge checks read the same dictionary, which ensureLoaded fills
 * through initShopItemData and parseStore on first use. After reset() the next use loads again,
 * under the role id current then.
 */
#include "game/dup/tower/model/TowerShopRedPointManager.h"

#include <charconv>

#include "core/common/UserStorage.h"
#include "core/global/Game.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/role/model/RoleManager.h"
#include "game/shop/ShopConst.h"
#include "game/shop/model/ShopManager.h"

namespace {

// Succeeds just when the entire text is one integer that fits 64 bits: "70" gives 70, while "",
// "70x" and a number too large give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t n = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, n);
    if (text.empty() || ec != std::errc() || at != end) {
        return std::nullopt;
    }
    return n;
}

} // namespace

// One bad entry discards everything read so far. In "{10,20,[7]=70}" the bare values take ids 1
// and 2 in turn and the bracketed one names its own, 7; a repeated id keeps the last time.
TowerShopRedPointManager::ClickDic TowerShopRedPointManager::parseStore(std::string_view text) {
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') {
        return {};
    }
    text = text.substr(1, text.size() - 2);
    ClickDic dic;
    int64_t nextPositional = 1;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        const std::string_view entry = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        if (comma != std::string_view::npos && text.empty()) {
            return {}; // a trailing comma
        }
        if (!entry.empty() && entry.front() == '[') {
            const size_t close = entry.find("]=");
            if (close == std::string_view::npos) {
                return {};
            }
            auto id = wholeNumber(entry.substr(1, close - 1));
            auto time = wholeNumber(entry.substr(close + 2));
            if (!id || !time) {
                return {};
            }
            dic[*id] = *time;
            continue;
        }
        auto time = wholeNumber(entry);
        if (!time) {
            return {};
        }
        dic[nextPositional++] = *time;
    }
    return dic;
}

std::string TowerShopRedPointManager::writeStore(const ClickDic& dic) {
    std::string out = "{";
    int64_t run = 1;
    // The map is in id order, so this writes the ids that run from 1 without a gap as bare values.
    // With ids 1, 2 and 7, run stops at 3 and 7 gets brackets below; with 7 alone, run stays 1.
    for (auto it = dic.find(1); it != dic.end() && it->first == run; ++it, ++run) {
        out += (run > 1 ? "," : "") + std::to_string(it->second);
    }
    bool first = run == 1;
    for (const auto& [id, time] : dic) {
        if (id >= 1 && id < run) {
            continue;
        }
        out += (first ? "" : ",") + std::string("[") + std::to_string(id) + "]=" + std::to_string(time);
        first = false;
    }
    return out + "}";
}

std::string TowerShopRedPointManager::roleGroup() const {
    return std::to_string(ctx().modules().get<RoleManager>().getRoleBaseVo().getID());
}

void TowerShopRedPointManager::initShopItemData() {
    const std::string group = roleGroup();
    const std::optional<std::string> text = ctx().game().userStorage().getValueStr(kStoreKey, group);
    ClickDic dic = text && *text != kStoreKey ? parseStore(*text) : ClickDic();
    const int64_t now = ctx().gameManager().getClientTime();
    // An entry exactly 864000 seconds old stays. A dropped one counts as unclicked again.
    std::erase_if(dic, [&](const auto& entry) { return now - entry.second > kKeepSeconds; });
    mClicked = std::move(dic);
}

void TowerShopRedPointManager::ensureLoaded() {
    if (!mClicked) {
        initShopItemData();
    }
}

void TowerShopRedPointManager::addClickShopItem(int64_t goodsId) {
    if (!ctx().modules().get<ShopManager>().isCanBuyTowerGoods(goodsId)) {
        return;
    }
    ensureLoaded();
    const int64_t now = ctx().gameManager().getClientTime();
    auto it = mClicked->find(goodsId);
    // A repeat click within the hour costs no write. From 3600 seconds on the time is renewed,
    // which also restarts the ten days.
    if (it != mClicked->end() && now - it->second < kReclickSeconds) {
        return;
    }
    const bool isNew = it == mClicked->end();
    (*mClicked)[goodsId] = now;
    UserStorage& store = ctx().game().userStorage();
    store.setValueStr(kStoreKey, writeStore(*mClicked), roleGroup());
    store.saveUserDefault();
    // A renewed time leaves the badge as it was, so just a new entry is announced.
    if (isNew) {
        dispatchEvent(LocalEvent::RED_POINT_CHANGE);
    }
}

bool TowerShopRedPointManager::isClickShopItem(int64_t goodsId) {
    const ShopManager& shop = ctx().modules().get<ShopManager>();
    const ShopItemVo* item = shop.getShopItemDataById(ShopConst::ShopType::TOWER, goodsId);
    if (!item) {
        return false;
    }
    ensureLoaded();
    return mClicked->count(goodsId) == 0 && item->getBuyNum() <= 0 && shop.isCanBuyTowerGoods(goodsId);
}

bool TowerShopRedPointManager::isRedPointByAllShop() {
    ensureLoaded();
    for (const ShopItemVo& item : ctx().modules().get<ShopManager>().getSelecteItemList(ShopConst::ShopType::TOWER)) {
        if (isClickShopItem(item.getId())) {
            return true;
        }
    }
    return false;
}
