#include "game/investmentActivity/model/MoonCardManager.h"

#include <algorithm>

#include "core/common/AppContext.h"
#include "core/global/ConfigManager.h"
#include "core/global/GameManager.h"
#include "core/global/ModulesDefine.h"
#include "game/investmentActivity/consts/InvestmentActivityConst.h"
#include "game/investmentActivity/model/InvestmentActivityManager.h"
#include "game/moduleOpen/ModuleOpenConst.h"
#include "game/moduleOpen/model/MainMenuManager.h"
#include "game/moduleOpen/model/ModuleOpenManager.h"
#include "game/welfare/WelfareConst.h"
#include "game/welfare/model/WelfareManager.h"
#include "pt.pb.h"

namespace F = ModuleOpenConst::FunctionId;
using MoonCardConst::BuyType;
using MoonCardConst::CardType;

MoonCardManager::MoonCardManager(AppContext& ctx) : Model(ctx), mConfigData(ConfigManager::getConfig(kConfig)) {}

std::optional<int64_t> MoonCardManager::configInt(int cardType, std::string_view field) const {
    const cfg::View row = mConfigData ? mConfigData.getTable(static_cast<int64_t>(cardType)) : cfg::View();
    if (!row) {
        return std::nullopt;
    }
    return row.getInt(field);
}

std::optional<std::pair<int64_t, int64_t>> MoonCardManager::getReward(int cardType) const {
    std::optional<int64_t> reward = configInt(cardType, "reward");
    if (!reward) {
        return std::nullopt;
    }
    return std::pair{*reward, *configInt(cardType, "reward_day")};
}

std::optional<int64_t> MoonCardManager::getDescNum(int cardType) const { return configInt(cardType, "heartboss"); }
std::optional<int64_t> MoonCardManager::getFreeNum(int cardType) const { return configInt(cardType, "layboss_free"); }
std::optional<int64_t> MoonCardManager::getPayNum(int cardType) const { return configInt(cardType, "layboss_pay"); }

// Cards.

void MoonCardManager::setMoonCardCharge(const google::protobuf::RepeatedPtrField<pt::pt_charge_gift>& list) {
    for (const pt::pt_charge_gift& record : list) {
        ChargeGiftVo goods;
        goods.parseGoodsData(record);
        mMoondCardChargeData.insert_or_assign(goods.getInterID(), std::move(goods));
    }
}

const ChargeGiftVo* MoonCardManager::getMoonCardCharge(int cardType) const {
    auto it = mMoondCardChargeData.find(cardType);
    return it == mMoondCardChargeData.end() ? nullptr : &it->second;
}

std::optional<int64_t> MoonCardManager::getGoodsNow(int cardType) const {
    const ChargeGiftVo* goods = getMoonCardCharge(cardType);
    if (!goods || goods->getAwardList().empty()) {
        return std::nullopt;
    }
    return goods->getAwardList().front().count;
}

void MoonCardManager::setMoonCardData(const std::vector<MonthCardRecord>& list) {
    mMoondCardData.clear();
    for (const MonthCardRecord& record : list) {
        MoonCardVo card;
        card.parseData(record);
        mMoondCardData.insert_or_assign(record.type, card);
    }
    checkRedPoint();
    dispatchEvent(LocalEvent::REFRESH_MAIN_VIEW);
}

void MoonCardManager::setCardRecord(CardType type, int64_t endTime, bool todayGot) {
    MoonCardVo card;
    card.parseData({static_cast<int>(type), endTime, todayGot ? 1 : 0});
    mMoondCardData.insert_or_assign(static_cast<int>(type), card);
}

void MoonCardManager::checkRedPoint() {
    const int64_t now = ctx().gameManager().getClientTime();
    const bool flag = std::any_of(mMoondCardData.begin(), mMoondCardData.end(), [now](const auto& kv) {
        return kv.second.getGifState() == 0 && kv.second.getEndTime() > now;
    });
    mRedPointShow = flag;
    ctx().modules().get<InvestmentActivityManager>().setThingTipState(InvestmentActivityConst::TabType::MoonCard.type,
                                                                     flag);
    dispatchEvent(LocalEvent::REFRESH_RED_POINT);
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(F::MoonCardTab, flag);
}

BuyType MoonCardManager::getMoonCardState(CardType type) const {
    auto it = mMoondCardData.find(static_cast<int>(type));
    if (it == mMoondCardData.end() || !it->second.hasEndTime()) {
        return BuyType::NoBuy;
    }
    if (ctx().gameManager().getClientTime() > it->second.getEndTime()) {
        return BuyType::NoBuy;
    }
    return it->second.getGifState() == 0 ? BuyType::BuyCanGet : BuyType::BuyCanNotGot;
}

bool MoonCardManager::hasMoonCardRedPoint() const {
    const int64_t now = ctx().gameManager().getClientTime();
    bool whileOn = false;
    bool blackOn = false;
    for (const auto& [type, card] : mMoondCardData) {
        const bool on = card.getGifState() == 0 && now < card.getEndTime();
        (type == static_cast<int>(CardType::While) ? whileOn : blackOn) = on;
    }
    return whileOn || blackOn;
}

bool MoonCardManager::getIsOldBuyer() {
    const int64_t now = ctx().gameManager().getClientTime();
    for (const auto& [type, card] : mMoondCardData) {
        if (card.getEndTime() < now) {
            mOldBuyer = true;
        }
    }
    return mOldBuyer;
}

void MoonCardManager::setOpenState(int cardType) {
    (cardType == static_cast<int>(CardType::While) ? mWhileOpen : mBlackOpen) = true;
}

bool MoonCardManager::getOpenState(int cardType) const {
    return cardType == static_cast<int>(CardType::While) ? mWhileOpen : mBlackOpen;
}

// Wishes.

void MoonCardManager::parseWishData(int64_t freeTimes, int64_t usedTimes, int64_t maxTimes, int64_t baseMaxTimes,
                                    int64_t timeForNextFree) {
    mFreeTimes = freeTimes;
    mUsedTimes = usedTimes;
    mMaxTimes = maxTimes;
    mBaseMaxTimes = baseMaxTimes;
    mTimeForNextFree = timeForNextFree;
    dispatchEvent(LocalEvent::REFRESH_WISH_VIEW);
    dispatchEvent(LocalEvent::REFRESH_RED_POINT);
    onCheckOpenHandler();
}

MoonCardManager::WishData MoonCardManager::getWishData() const {
    return {mFreeTimes, mUsedTimes, mMaxTimes, mBaseMaxTimes, mTimeForNextFree};
}

bool MoonCardManager::isMaxWishNum() const {
    const int64_t extra = mMaxTimes - mBaseMaxTimes;
    // Consecutive keys from 1; a gap ends the walk.
    for (int64_t key = 1;; ++key) {
        const cfg::View row = ConfigManager::getConfig(kVipConfig, key);
        if (!row) {
            return false;
        }
        if (row.getInt("pray_maxtimes") > extra) {
            return true;
        }
    }
}

void MoonCardManager::onCheckOpenHandler() {
    const bool flag = mFreeTimes > 0 && ctx().modules().get<ModuleOpenManager>().getIsModuleOpenByTid(F::BlessingTab);
    ctx().modules().get<WelfareManager>().setHasReward(static_cast<int>(WelfareConst::TabType::Blessing.type), flag);
    ctx().modules().get<MainMenuManager>().setMainMenuRedPointState(F::BlessingTab, flag);
}

// Tab flags.

void MoonCardManager::setThingTipState(int64_t tabType, bool state) {
    auto it = mThingTipDicByType.find(tabType);
    if (it != mThingTipDicByType.end() && it->second == state) {
        return;
    }
    mThingTipDicByType[tabType] = state;
    dispatchGlobalEvent(Event::INVESTMENT_ACTIVITY_RED_UPDATE);
}

bool MoonCardManager::getThingTipState(std::optional<int64_t> tabType) const {
    if (!tabType) {
        return false;
    }
    auto it = mThingTipDicByType.find(*tabType);
    return it != mThingTipDicByType.end() && it->second;
}

// Offers.

MoonCardManager::OfferList MoonCardManager::sortOffers(const std::vector<int64_t>* newIds,
                                                       std::vector<OfferRecord> offers) {
    if (newIds) {
        for (OfferRecord& offer : offers) {
            offer.isNew = std::find(newIds->begin(), newIds->end(), offer.id) != newIds->end();
        }
    }
    std::stable_sort(offers.begin(), offers.end(),
                     [](const OfferRecord& a, const OfferRecord& b) { return a.sort < b.sort; });
    // Those still on sale first, then the sold out; more bought than allowed is left out.
    OfferList list;
    list.reserve(offers.size());
    for (const OfferRecord& offer : offers) {
        if (offer.remaining() > 0) {
            list.push_back(offer);
        }
    }
    for (const OfferRecord& offer : offers) {
        if (offer.remaining() == 0) {
            list.push_back(offer);
        }
    }
    return list;
}

std::optional<int64_t> MoonCardManager::updateOffers(std::optional<OfferList>& list,
                                                     const std::vector<OfferUpdateRecord>& updates) {
    int64_t last = 1; // no stored offer matched
    for (OfferRecord& offer : *list) {
        for (const OfferUpdateRecord& update : updates) {
            if (update.id == offer.id) {
                offer.times = update.times;
                last = offer.id;
            }
        }
    }
    return last;
}

void MoonCardManager::parseWeekPreferentialInfo(const std::vector<int64_t>& newIds, std::vector<OfferRecord> offers) {
    mWeekPreferentialInfo = sortOffers(&newIds, std::move(offers));
    setWeekPreferentialInfoNewState(!newIds.empty());
    dispatchGlobalEvent(Event::WEEK_PREFERENTIAL_BUY_UPDAYE, std::nullopt);
}

void MoonCardManager::parseMoonPreferentialInfo(const std::vector<int64_t>& newIds, std::vector<OfferRecord> offers) {
    mMoonPreferentialInfo = sortOffers(&newIds, std::move(offers));
    setMoonPreferentialInfoNewState(!newIds.empty());
    dispatchGlobalEvent(Event::MOON_PREFERENTIAL_BUY_UPDAYE, std::nullopt);
}

void MoonCardManager::parseFlashPreferentialInfo(std::vector<OfferRecord> offers) {
    mFlashPreferentialInfo = sortOffers(nullptr, std::move(offers));
    dispatchGlobalEvent(Event::FLASH_PREFERENTIAL_BUY_UPDAYE, std::nullopt);
}

void MoonCardManager::updateWeekPreferentialInfo(const std::vector<OfferUpdateRecord>& updates) {
    if (mWeekPreferentialInfo) {
        dispatchGlobalEvent(Event::WEEK_PREFERENTIAL_BUY_UPDAYE, updateOffers(mWeekPreferentialInfo, updates));
    }
}

void MoonCardManager::updateMoonPreferentialInfo(const std::vector<OfferUpdateRecord>& updates) {
    if (mMoonPreferentialInfo) {
        dispatchGlobalEvent(Event::MOON_PREFERENTIAL_BUY_UPDAYE, updateOffers(mMoonPreferentialInfo, updates));
    }
}

void MoonCardManager::updateFlashPreferentialInfo(const std::vector<OfferUpdateRecord>& updates) {
    if (mFlashPreferentialInfo) {
        dispatchGlobalEvent(Event::FLASH_PREFERENTIAL_BUY_UPDAYE, updateOffers(mFlashPreferentialInfo, updates));
    }
}

namespace {
const OfferRecord* findOffer(const std::optional<MoonCardManager::OfferList>& list, int64_t id) {
    if (!list) {
        return nullptr;
    }
    auto it = std::find_if(list->begin(), list->end(), [id](const OfferRecord& o) { return o.id == id; });
    return it == list->end() ? nullptr : &*it;
}
} // namespace

const OfferRecord* MoonCardManager::getWeekPreferentialInfoById(int64_t id) const {
    return findOffer(mWeekPreferentialInfo, id);
}

const OfferRecord* MoonCardManager::getMoonPreferentialInfoById(int64_t id) const {
    return findOffer(mMoonPreferentialInfo, id);
}

void MoonCardManager::setNewState(bool& flag, bool state) {
    if (flag != state) {
        flag = state;
        dispatchGlobalEvent(Event::PREFERENTIAL_NEW_GIFT_UPDATE);
    }
}

void MoonCardManager::parsePreferentialTime(int id, int64_t oddTime) {
    mPreferentialTimeInfo[id] = oddTime;
    dispatchGlobalEvent(Event::PREFERENTIAL_TIME_UPDATE);
}

std::optional<int64_t> MoonCardManager::getPreferentialTime(int id) const {
    auto it = mPreferentialTimeInfo.find(id);
    return it == mPreferentialTimeInfo.end() ? std::nullopt : std::optional(it->second);
}

void MoonCardManager::reset() {
    mConfigData = ConfigManager::getConfig(kConfig);
    mMoondCardData.clear();
    mMoondCardChargeData.clear();
    mRedPointShow = false;
    mOldBuyer = false;
    mWhileOpen = false;
    mBlackOpen = false;
    mFreeTimes = 0;
    mUsedTimes = 0;
    mMaxTimes = 0;
    mBaseMaxTimes = 0;
    mTimeForNextFree = 0;
    mWeekPreferentialInfo.reset();
    mMoonPreferentialInfo.reset();
    mFlashPreferentialInfo.reset();
    mPreferentialTimeInfo.clear();
    mWeekPreferentialInfoNewState = false;
    mMoonPreferentialInfoNewState = false;
    mThingTipDicByType.clear();
    mOpenTabType = 1;
    mGemPos.reset();
}
