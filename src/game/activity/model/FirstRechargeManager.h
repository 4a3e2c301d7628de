#pragma once
#include "core/common/EventName.h"
#include <string_view>
#include "core/framework/Model.h"
#include "game/activity/model/ActivityConst.h"

// The first-recharge awards, as far as the server has reported them.
class FirstRechargeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FirstRechargeManager";
    explicit FirstRechargeManager(AppContext& ctx) : Model(ctx) {}
    // `NotEnable` before any report.
    ActivityConst::AwardStatus getStatus() const { return mStatus; }
    void setStatus(ActivityConst::AwardStatus status) { mStatus = status; }
    void reset() override {
        mStatus = ActivityConst::AwardStatus::NotEnable;
        mHasCanGet = false;
        mShowIconEffect = false;
    }

    struct LocalEvent {
        // The can-get flag.
        static constexpr EventName<bool> UPDATE_AWARD_STATUS{"UPDATE_AWARD_STATUS"};
        static constexpr EventName<> ICON_EFFECT_CHANGE{"ICON_EFFECT_CHANGE"};
    };
    // An award can be collected.
    bool getIsHasCanGet() const { return mHasCanGet; }
    // Sends UPDATE_AWARD_STATUS with the flag.
    void setIsHasCanGet(bool canGet) {
        mHasCanGet = canGet;
        dispatchEvent(LocalEvent::UPDATE_AWARD_STATUS, canGet);
    }
    // The HUD button's attention glow.
    bool getShowMainIconEffect() const { return mShowIconEffect; }
    // Sends ICON_EFFECT_CHANGE when the flag changes.
    void setShowMainIconEffect(bool show) {
        if (mShowIconEffect != show) {
            mShowIconEffect = show;
            dispatchEvent(LocalEvent::ICON_EFFECT_CHANGE);
        }
    }

private:
    ActivityConst::AwardStatus mStatus = ActivityConst::AwardStatus::NotEnable;
    bool mHasCanGet = false;
    bool mShowIconEffect = false;
};
