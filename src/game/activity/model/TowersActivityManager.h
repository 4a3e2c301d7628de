#pragma once
#include <cstdint>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The tower activity, as far as the HUD asks: when it ends and whether its button was seen.
class TowersActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowersActivityManager";
    struct LocalEvent {
        static constexpr EventName<> DATA_UPDATE{"DATA_UPDATE"};
    };
    explicit TowersActivityManager(AppContext& ctx) : Model(ctx) {}

    // Epoch seconds on the server clock.
    int64_t getEndTime() const { return mEndTime; }
    // Sends DATA_UPDATE.
    void setEndTime(int64_t endTime) {
        mEndTime = endTime;
        dispatchEvent(LocalEvent::DATA_UPDATE);
    }
    // True once the player has tapped the button.
    bool getShowIconEffectState() const { return mSeen; }
    void setShowIconEffectState(bool seen) { mSeen = seen; }
    void reset() override {
        mEndTime = 0;
        mSeen = false;
    }

private:
    int64_t mEndTime = 0;
    bool mSeen = false;
};
