#pragma once
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The activity centre, as far as the HUD asks: whether the cumulative recharge has something
// to collect.
class ActivityCenterManager : public Model {
public:
    static constexpr std::string_view kModuleName = "ActivityCenterManager";
    struct LocalEvent {
        static constexpr EventName<> UPDATE_REDPOINTS{"UPDATE_REDPOINTS"};
    };
    explicit ActivityCenterManager(AppContext& ctx) : Model(ctx) {}

    bool showRedPoint() const { return mRedPoint; }
    // Sends UPDATE_REDPOINTS.
    void setRedPoint(bool on) {
        mRedPoint = on;
        dispatchEvent(LocalEvent::UPDATE_REDPOINTS);
    }
    void reset() override { mRedPoint = false; }

private:
    bool mRedPoint = false;
};
