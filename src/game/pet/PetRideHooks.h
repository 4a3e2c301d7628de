#pragma once
#include <functional>
#include <string_view>

// What the mount service asks of the fight, which sits above it: the fight's registration
// publishes it and installs the hook.
struct PetRideHooks {
    static constexpr std::string_view kModuleName = "PetRideHooks";
    // Takes the action the fight left for the end of a dismount (empty for none), so that a
    // later dismount does not run it again.
    std::function<std::function<void()>()> takeJumpDownHorseComplete;
};
