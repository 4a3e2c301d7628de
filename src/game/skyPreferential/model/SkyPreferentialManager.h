#pragma once
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/framework/Model.h"
#include "game/skyPreferential/SkyPreferentialEvents.h"

// The limited offer, as far as the HUD asks: when its earliest gift ends and whether its
// button was seen.
class SkyPreferentialManager : public Model {
public:
    static constexpr std::string_view kModuleName = "SkyPreferentialManager";
    explicit SkyPreferentialManager(AppContext& ctx) : Model(ctx) {}

    // The earliest end among the gifts (epoch seconds on the server clock); 0 without gifts.
    int64_t getGiftMinEndTime() const {
        return mEndTimes.empty() ? 0 : *std::min_element(mEndTimes.begin(), mEndTimes.end());
    }
    // Sends SKY_PREFERENTIAL_INFO_UPDATE.
    void setGiftEndTimes(std::vector<int64_t> endTimes) {
        mEndTimes = std::move(endTimes);
        dispatchGlobalEvent(Event::SKY_PREFERENTIAL_INFO_UPDATE);
    }
    // True once the player has tapped the button.
    bool getShowIconEffectState() const { return mSeen; }
    void setShowIconEffectState(bool seen) { mSeen = seen; }
    void reset() override {
        mEndTimes.clear();
        mSeen = false;
    }

private:
    std::vector<int64_t> mEndTimes;
    bool mSeen = false;
};
