#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"
#include "game/investmentActivity/InvestmentActivityEvents.h"
#include "game/investmentActivity/consts/MoonCardConst.h"

// The monthly and weekly offers, as far as others ask so far: whether either has a new gift,
// and where each month card's purchase stands.
class MoonCardManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MoonCardManager";
    explicit MoonCardManager(AppContext& ctx) : Model(ctx) {}

    bool getPreferentialHaveNewGift() const { return mMonth || mWeek; }
    // Each sends PREFERENTIAL_NEW_GIFT_UPDATE when its flag changes.
    void setMonthHaveNewGift(bool has) { set(mMonth, has); }
    void setWeekHaveNewGift(bool has) { set(mWeek, has); }

    // A held card: the server second it expires and whether today's gift was taken. No
    // packet feeds it yet.
    void setCardRecord(MoonCardConst::CardType type, int64_t endTime, bool todayGot) {
        mCards[type] = {endTime, todayGot};
    }
    // NoBuy for a card without a record or past its end on the server clock.
    MoonCardConst::BuyType getMoonCardState(MoonCardConst::CardType type) const;

    void reset() override {
        mMonth = mWeek = false;
        mCards.clear();
    }

private:
    struct CardRecord {
        int64_t endTime = 0;
        bool todayGot = false;
    };
    void set(bool& flag, bool has) {
        if (flag != has) {
            flag = has;
            dispatchGlobalEvent(Event::PREFERENTIAL_NEW_GIFT_UPDATE);
        }
    }
    bool mMonth = false;
    bool mWeek = false;
    std::map<MoonCardConst::CardType, CardRecord> mCards;
};
