#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

// What the dungeon windows ask of the daily hub, which sits above them: `registerActivity`
// publishes the hooks.
struct DuplicateHooks {
    static constexpr std::string_view kModuleName = "DuplicateHooks";
    // The be-strong group a defeat recommends; none installed, or no guide, recommends none.
    std::function<int64_t()> recommendGroup;
};
