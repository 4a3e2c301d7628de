#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "core/global/ConfigView.h"
#include "engine/math/Vector2.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/consts/MoonCardConst.h"
#include "game/investmentActivity/model/vo/InvestmentRecords.h"
#include "game/investmentActivity/model/vo/MoonCardVo.h"
#include "game/vip/model/vo/ChargeGiftVo.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace pt {
class pt_charge_gift;
}

// The month cards, the blessing wish and the weekly, monthly and flash offers as the server
// reports them: the cards' and the blessing's red points, the offers' new-gift flags and
// refresh times. Other features read `getMoonCardState` and `getPreferentialHaveNewGift`.
class MoonCardManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MoonCardManager";
    static constexpr std::string_view kConfig = "monthcard";
    static constexpr std::string_view kVipConfig = "vip_cfg";
    struct LocalEvent {
        static constexpr EventName<> REFRESH_MAIN_VIEW{"REFRESH_MAIN_VIEW"};
        static constexpr EventName<> REFRESH_RED_POINT{"REFRESH_RED_POINT"};
        static constexpr EventName<> REFRESH_WISH_VIEW{"REFRESH_WISH_VIEW"};
    };
    // The refresh countdowns by id.
    struct PreferentialTimeId {
        static constexpr int Week = 1;
        static constexpr int Moon = 2;
        static constexpr int Flash = 3;
    };
    struct WishData {
        int64_t freeTimes = 0;
        int64_t usedTimes = 0;
        int64_t maxTimes = 0;
        int64_t baseMaxTimes = 0;
        int64_t timeForNextFree = 0;
    };
    using OfferList = std::vector<OfferRecord>;

    explicit MoonCardManager(AppContext& ctx);

    // The `monthcard` row of a card: reward and daily reward, heart-demon challenges, the
    // expedition benefits; none without a row.
    std::optional<std::pair<int64_t, int64_t>> getReward(int cardType) const;
    std::optional<int64_t> getDescNum(int cardType) const;
    std::optional<int64_t> getFreeNum(int cardType) const;
    std::optional<int64_t> getPayNum(int cardType) const;

    // The cards' goods, stored by inter id (the card type); goods not named stay.
    void setMoonCardCharge(const google::protobuf::RepeatedPtrField<pt::pt_charge_gift>& list);
    // Null before the card's goods arrive.
    const ChargeGiftVo* getMoonCardCharge(int cardType) const;
    // What the card gives at once: the first award's count; none before the goods arrive.
    std::optional<int64_t> getGoodsNow(int cardType) const;

    // Replaces the card records (a later record of a type wins), then the red point.
    void setMoonCardData(const std::vector<MonthCardRecord>& list);
    const std::map<int, MoonCardVo>& getMoonCardData() const { return mMoondCardData; }
    // Replaces one card's record alone, without the red point.
    void setCardRecord(MoonCardConst::CardType type, int64_t endTime, bool todayGot);
    void checkRedPoint();
    // NoBuy without a record, without an end time or past it on the server clock; a card
    // ending exactly now is still held.
    MoonCardConst::BuyType getMoonCardState(MoonCardConst::CardType type) const;
    bool hasMoonCardRedPoint() const;
    // Whether a card was seen expired; stays true until the reset.
    bool getIsOldBuyer();
    void setRedPonitShow(bool state) { mRedPointShow = state; }
    bool getRedPointShow() const { return mRedPointShow || hasFreeTimes(); }
    void setOpenState(int cardType);
    bool getOpenState(int cardType) const;

    void parseWishData(int64_t freeTimes, int64_t usedTimes, int64_t maxTimes, int64_t baseMaxTimes,
                       int64_t timeForNextFree);
    WishData getWishData() const;
    bool hasFreeTimes() const { return mFreeTimes > 0; }
    // Whether some VIP level grants more wishes than the player's extra now.
    bool isMaxWishNum() const;
    // The blessing red points of the welfare window and the menu.
    void onCheckOpenHandler();

    // A tab's flag; a change sends INVESTMENT_ACTIVITY_RED_UPDATE.
    void setThingTipState(int64_t tabType, bool state);
    bool getThingTipState(std::optional<int64_t> tabType) const;
    int64_t getTabType() const { return mOpenTabType; }
    void setTabType(int64_t tabType) { mOpenTabType = tabType; }
    void setGemPos(std::optional<engine::Vector2> pos) { mGemPos = pos; }
    std::optional<engine::Vector2> getGemPos() const { return mGemPos; }

    void parseWeekPreferentialInfo(const std::vector<int64_t>& newIds, std::vector<OfferRecord> offers);
    void parseMoonPreferentialInfo(const std::vector<int64_t>& newIds, std::vector<OfferRecord> offers);
    void parseFlashPreferentialInfo(std::vector<OfferRecord> offers);
    void updateWeekPreferentialInfo(const std::vector<OfferUpdateRecord>& updates);
    void updateMoonPreferentialInfo(const std::vector<OfferUpdateRecord>& updates);
    void updateFlashPreferentialInfo(const std::vector<OfferUpdateRecord>& updates);
    // None before the first list.
    const std::optional<OfferList>& getWeekPreferentialInfo() const { return mWeekPreferentialInfo; }
    const std::optional<OfferList>& getMoonPreferentialInfo() const { return mMoonPreferentialInfo; }
    const std::optional<OfferList>& getFlashPreferentialInfo() const { return mFlashPreferentialInfo; }
    const OfferRecord* getWeekPreferentialInfoById(int64_t id) const;
    const OfferRecord* getMoonPreferentialInfoById(int64_t id) const;

    // Each sends PREFERENTIAL_NEW_GIFT_UPDATE when its flag changes.
    void setWeekPreferentialInfoNewState(bool state) { setNewState(mWeekPreferentialInfoNewState, state); }
    bool getWeekPreferentialInfoNewState() const { return mWeekPreferentialInfoNewState; }
    void setMoonPreferentialInfoNewState(bool state) { setNewState(mMoonPreferentialInfoNewState, state); }
    bool getMoonPreferentialInfoNewState() const { return mMoonPreferentialInfoNewState; }
    bool getPreferentialHaveNewGift() const { return mMoonPreferentialInfoNewState || mWeekPreferentialInfoNewState; }

    void parsePreferentialTime(int id, int64_t oddTime);
    // The epoch second of the next refresh; none until it arrived.
    std::optional<int64_t> getPreferentialTime(int id) const;

    // Every field back to its start, `monthcard` read again.
    void reset() override;

private:
    std::optional<int64_t> configInt(int cardType, std::string_view field) const;
    void setNewState(bool& flag, bool state);
    static OfferList sortOffers(const std::vector<int64_t>* newIds, std::vector<OfferRecord> offers);
    static std::optional<int64_t> updateOffers(std::optional<OfferList>& list,
                                               const std::vector<OfferUpdateRecord>& updates);

    cfg::View mConfigData;
    std::map<int, MoonCardVo> mMoondCardData;
    std::map<int64_t, ChargeGiftVo> mMoondCardChargeData;
    bool mRedPointShow = false;
    bool mOldBuyer = false;
    bool mWhileOpen = false;
    bool mBlackOpen = false;
    int64_t mFreeTimes = 0;
    int64_t mUsedTimes = 0;
    int64_t mMaxTimes = 0;
    int64_t mBaseMaxTimes = 0;
    int64_t mTimeForNextFree = 0;
    std::optional<OfferList> mWeekPreferentialInfo;
    std::optional<OfferList> mMoonPreferentialInfo;
    std::optional<OfferList> mFlashPreferentialInfo;
    std::map<int, int64_t> mPreferentialTimeInfo;
    bool mWeekPreferentialInfoNewState = false;
    bool mMoonPreferentialInfoNewState = false;
    std::map<int64_t, bool> mThingTipDicByType;
    int64_t mOpenTabType = 1;
    std::optional<engine::Vector2> mGemPos;
};
