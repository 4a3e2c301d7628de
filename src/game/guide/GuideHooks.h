#pragma once
#include <functional>
#include <string_view>

class GuideController;

// What the tutorial asks of the bag, which sits above it: published and installed by the bag's
// registration, which runs before the tutorial's. Without it the tutorial hears no bag.
struct GuideHooks {
    static constexpr std::string_view kModuleName = "GuideHooks";
    // The controller hears each update of the bag, and no longer; false when there is no bag.
    std::function<bool(GuideController& controller)> addBagUpdateListener;
    std::function<void(GuideController& controller)> removeBagUpdateListener;
};
