#pragma once
#include <functional>
#include <string_view>

// What the forge asks of the tab families above it (enchanting, quenching), published by the
// forge's registration and installed by theirs; the forge skips what is not installed.
struct EquipHooks {
    static constexpr std::string_view kModuleName = "EquipHooks";
    // The enchant tab's red-point check.
    std::function<void()> checkEnchantThingTip;
    // The quenching tab's red-point check.
    std::function<void()> checkExerciseThingTip;
};
