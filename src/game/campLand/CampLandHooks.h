#pragma once
#include <functional>
#include <string_view>

// What the territory asks of the daily hub, which sits above it: `registerActivity` publishes
// the hooks.
struct CampLandHooks {
    static constexpr std::string_view kModuleName = "CampLandHooks";
    // The daily red point of the territory function; none installed drops it.
    std::function<void(bool)> setDailyRedPoint;
};
