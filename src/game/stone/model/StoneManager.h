#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/framework/Model.h"

// The stone window's red points, one per tab (`StoneConst::TabType`), stored by the models
// that compute them.
class StoneManager : public Model {
public:
    static constexpr std::string_view kModuleName = "StoneManager";
    explicit StoneManager(AppContext& ctx) : Model(ctx) {}

    void setThingTipState(int64_t tabType, bool flag) { mThingTips[tabType] = flag; }
    // False for a tab nothing was stored for.
    bool getThingTipState(int64_t tabType) const {
        auto it = mThingTips.find(tabType);
        return it != mThingTips.end() && it->second;
    }

    void reset() override { mThingTips.clear(); }

private:
    std::map<int64_t, bool> mThingTips;
};
