#pragma once
#include <string_view>

#include "core/framework/Model.h"
#include "game/activity/ActivityEvents.h"

// The monthly and weekly offers, as far as the HUD asks: whether either has a new gift.
class MoonCardManager : public Model {
public:
    static constexpr std::string_view kModuleName = "MoonCardManager";
    explicit MoonCardManager(AppContext& ctx) : Model(ctx) {}

    bool getPreferentialHaveNewGift() const { return mMonth || mWeek; }
    // Each sends PREFERENTIAL_NEW_GIFT_UPDATE when its flag changes.
    void setMonthHaveNewGift(bool has) { set(mMonth, has); }
    void setWeekHaveNewGift(bool has) { set(mWeek, has); }
    void reset() override { mMonth = mWeek = false; }

private:
    void set(bool& flag, bool has) {
        if (flag != has) {
            flag = has;
            dispatchGlobalEvent(Event::PREFERENTIAL_NEW_GIFT_UPDATE);
        }
    }
    bool mMonth = false;
    bool mWeek = false;
};
