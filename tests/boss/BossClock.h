#pragma once
#include <cstdint>

// The boss tests' shared clock and own role: the three desks hand out the same ones.
namespace bossclock {
constexpr int64_t kNow = 1767225600;
constexpr int64_t kRoleId = 7001;
} // namespace bossclock
