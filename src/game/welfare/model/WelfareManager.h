#pragma once
#include <set>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"
#include "game/welfare/WelfareConst.h"

// The welfare rewards, as far as the HUD asks: which red-point kinds have one to collect.
class WelfareManager : public Model {
public:
    static constexpr std::string_view kModuleName = "WelfareManager";
    struct LocalEvent {
        static constexpr EventName<> UPDATE_REDPOINTS{"UPDATE_REDPOINTS"};
    };
    explicit WelfareManager(AppContext& ctx) : Model(ctx) {}

    // `All`: any kind has one.
    bool getHasReward(int kind) const {
        return kind == WelfareConst::RedPoints::All ? !mKinds.empty() : mKinds.count(kind) != 0;
    }
    // Sends UPDATE_REDPOINTS.
    void setHasReward(int kind, bool has) {
        if (has) {
            mKinds.insert(kind);
        } else {
            mKinds.erase(kind);
        }
        dispatchEvent(LocalEvent::UPDATE_REDPOINTS);
    }
    void reset() override { mKinds.clear(); }

private:
    std::set<int> mKinds;
};
