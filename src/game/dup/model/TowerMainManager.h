#pragma once
#include <cstdint>
#include <map>
#include <string_view>

#include "core/common/EventName.h"
#include "core/framework/Model.h"

// The dungeon hub, as far as others ask so far: the red point of each hub tab.
class TowerMainManager : public Model {
public:
    static constexpr std::string_view kModuleName = "TowerMainManager";
    struct LocalEvent {
        // The trial tower's red point changed.
        static constexpr EventName<> RED_POINT_CHANGE{"RED_POINT_CHANGE"};
    };
    explicit TowerMainManager(AppContext& ctx) : Model(ctx) {}

    // The red point of a hub tab (`TowerConst::TabType`), false when never set.
    bool getThingTipStateByType(int64_t type) const;
    // Sends the global DUP_RED_UPDATE when the point changes.
    void setThingTipStateByType(int64_t type, bool state);
    void reset() override { mThingTips.clear(); }

private:
    std::map<int64_t, bool> mThingTips;
};
