#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>

// The must-do entries whose red point a feature above the daily hub decides: that feature's
// registration publishes the hooks (or adds to them) with its entry's rule.
struct DailyDoHooks {
    static constexpr std::string_view kModuleName = "DailyDoHooks";
    // By the entry's function id.
    std::map<int64_t, std::function<bool()>> redPointRules;
};
