#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

namespace ActivityProtocol {
class SC_TOWER_ACTIVITY_PANEL;
}
class PropsVo;

// The towers activity: its reward, end time and claim state as the server reports them, the
// HUD icon and menu red point they decide, and whether the player has clicked away the
// attention effects of the HUD icon and of the trial-tower window's button.
class TowersActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowersActivityManager";
    // The reward states.
    static constexpr int64_t kNotClaimable = 0;
    static constexpr int64_t kClaimable = 1;
    static constexpr int64_t kClaimed = 2;
    struct LocalEvent {
        // The window asks for the panel.
        static constexpr EventName<> REQ_EVENT_INFO{"REQ_EVENT_INFO"};
        static constexpr EventName<> DATA_UPDATE{"DATA_UPDATE"};
    };
    struct Data {
        const std::vector<std::shared_ptr<const PropsVo>>& awards;
        int64_t endTime;
        int64_t rewardState;
    };
    explicit TowersActivityManager(AppContext& ctx) : Model(ctx) {}

    // Replaces the panel, decides the icon and the menu red point and sends DATA_UPDATE, on
    // which the trial tower's red point is recomputed.
    void parseData(const ActivityProtocol::SC_TOWER_ACTIVITY_PANEL& msg);
    // The icon and the menu red point again from the stored end time and state.
    void onCheckOpenHandler();
    Data getData() const { return {mAwards, mEndTime, mRewardState}; }
    // Epoch seconds on the server clock.
    int64_t getEndTime() const { return mEndTime; }
    int64_t getRewardState() const { return mRewardState; }
    // True once the player has clicked the effect away.
    bool getShowIconEffectState() const { return mIconEffectSeen; }
    void setShowIconEffectState(bool seen) { mIconEffectSeen = seen; }
    bool getShowBtnEffectState() const { return mBtnEffectSeen; }
    void setShowBtnEffectState(bool seen) { mBtnEffectSeen = seen; }

    // Everything back to the start, the effect flags included.
    void resetData();
    void reset() override { resetData(); }

private:
    std::vector<std::shared_ptr<const PropsVo>> mAwards;
    int64_t mEndTime = 0;
    int64_t mRewardState = kNotClaimable;
    bool mIconEffectSeen = false;
    bool mBtnEffectSeen = false;
};
