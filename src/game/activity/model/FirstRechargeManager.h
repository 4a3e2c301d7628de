#pragma once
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
    void reset() override { mStatus = ActivityConst::AwardStatus::NotEnable; }

private:
    ActivityConst::AwardStatus mStatus = ActivityConst::AwardStatus::NotEnable;
};
