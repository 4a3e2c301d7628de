#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"

// The investment window's model, so far only the red dot of each of its tabs
// (`InvestmentActivityConst::TabType`). Nothing reports the plans' stages yet, so every tab
// reads false until its rule sets it.
class InvestmentActivityManager : public Model {
public:
    static constexpr std::string_view kModuleName = "InvestmentActivityManager";
    explicit InvestmentActivityManager(AppContext& ctx) : Model(ctx) {}

    // The red dot of a tab; false when never set.
    bool getThingTipStateByType(int64_t tabType) const;
    void setThingTipState(int64_t tabType, bool state) { mThingTips[tabType] = state; }
    void reset() override { mThingTips.clear(); }

private:
    std::map<int64_t, bool> mThingTips;
};
