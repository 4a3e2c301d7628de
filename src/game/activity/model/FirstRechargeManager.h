#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/activity/model/ActivityConst.h"
#include "game/activity/model/vo/FirstRechargeBaseVo.h"

namespace ActivityProtocol {
class SC_FIRST_RECHARGE_STATUS;
}

// The first-recharge offer as the server reports it: its status, the offer day reached, the
// days claimed and the package of each day; whether a day can be claimed, which drives the
// HUD icon's red point; and the HUD icon's attention flag.
class FirstRechargeManager : public Model {
public:
    static constexpr std::string_view kModuleName = "FirstRechargeManager";
    struct LocalEvent {
        // The day to claim.
        static constexpr EventName<int64_t> REQ_GET_AWARD{"REQ_GET_AWARD"};
        static constexpr EventName<> UPDATE_AWARD_LIST{"UPDATE_AWARD_LIST"};
        // The can-claim flag.
        static constexpr EventName<bool> UPDATE_AWARD_STATUS{"UPDATE_AWARD_STATUS"};
        static constexpr EventName<> ICON_EFFECT_CHANGE{"ICON_EFFECT_CHANGE"};
    };
    explicit FirstRechargeManager(AppContext& ctx) : Model(ctx) {}

    // Claimed days only grow; the offer day stops at the last day; the packages of the first
    // message that has them stay. Day numbers outside the offer's days are ignored.
    void parseFirstRechargeStatus(const ActivityProtocol::SC_FIRST_RECHARGE_STATUS& msg);
    // Null, with an error line, for a day without a package.
    const FirstRechargeBaseVo* getAwardByDay(int64_t day) const;
    void reqGetAward(int64_t day) { dispatchEvent(LocalEvent::REQ_GET_AWARD, day); }

    // `NotEnable` before any report.
    ActivityConst::AwardStatus getStatus() const { return mStatus; }
    int64_t getToDay() const { return mToday; }
    const std::set<int64_t>& getGetDayData() const { return mGotDays; }
    // Some day up to the offer day is not claimed.
    bool getIsHasCanGet() const { return mHasCanGet; }
    // A status message arrived since start or the last reset.
    bool getIsHasRecMsg() const { return mHasRecMsg; }
    // On a change sends UPDATE_AWARD_STATUS and sets the HUD red point (the flag, while the
    // function is unlocked).
    void setIsHasCanGet(bool canGet);
    // Sets the HUD red point again from the stored flag.
    void onCheckOpenHandler();

    // The HUD button's attention glow; false until first set.
    bool getShowMainIconEffect() const { return mShowIconEffect.value_or(false); }
    // Sends ICON_EFFECT_CHANGE when the flag changes (the first setting is a change).
    void setShowMainIconEffect(bool show);

    // Back to the start, silently; the icon's attention flag stays.
    void resetData();
    void reset() override { resetData(); }

private:
    void setMenuRedPoint();

    std::map<int64_t, std::unique_ptr<FirstRechargeBaseVo>> mAwards;
    ActivityConst::AwardStatus mStatus = ActivityConst::AwardStatus::NotEnable;
    int64_t mToday = 0;
    std::set<int64_t> mGotDays;
    bool mHasCanGet = false;
    bool mHasRecMsg = false;
    std::optional<bool> mShowIconEffect;
};
