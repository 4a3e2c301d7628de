#pragma once
#include <cstdint>
#include <functional>
#include <string_view>

// What the campfire party asks of the limited activities, which sit above it:
// `registerActivity` publishes the hooks.
struct CampQuestionHooks {
    static constexpr std::string_view kModuleName = "CampQuestionHooks";
    // Whether the limited activity has started; without the activities, none has.
    std::function<bool(int64_t activityId)> isLimitActivityStarted;
};
