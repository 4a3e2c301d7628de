#pragma once
#include <functional>
#include <string_view>

class EquipCatalogue;

// What the bag asks of the forge, which sits above it: published by the bag's registration
// and installed by the forge's. The bag skips what is not installed.
struct BagHooks {
    static constexpr std::string_view kModuleName = "BagHooks";
    // The equipment catalogue; null while there is none.
    std::function<const EquipCatalogue*()> equipCatalogue;
};
