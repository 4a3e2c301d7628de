#pragma once
#include <functional>
#include <string_view>

// What the faction core asks of the faction war, which sits above it: `registerCampWar`
// publishes the hooks. Without them no war runs.
struct CampWarHooks {
    static constexpr std::string_view kModuleName = "CampWarHooks";
    // The war is in a stage other than its end.
    std::function<bool()> isWarRunning;
};
