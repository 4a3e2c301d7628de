#pragma once
#include <cstdint>

// The friend tests' server clock and own role, the same for the window desk and the wire desk.
namespace friendclock {
constexpr int64_t kNow = 1767225600;
constexpr int64_t kOwnId = 5000001;
} // namespace friendclock
