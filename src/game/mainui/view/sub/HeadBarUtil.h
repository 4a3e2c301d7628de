#pragma once
#include <cstdint>

// The bar arithmetic of the HUD heads. A record's maximum is 0 until its data arrives, and a
// buff's duration can be 0: the bars then read empty and the sweeps full, never a division
// by zero.
namespace HeadBarUtil {

// value / max, 0 for a maximum of 0 or less.
inline double fraction(int64_t value, int64_t max) {
    return max > 0 ? static_cast<double>(value) / static_cast<double>(max) : 0.0;
}
// The same in per cent (0 to 100).
inline double percent(int64_t value, int64_t max) { return fraction(value, max) * 100; }
// The elapsed share of a buff's duration: 1 - (end - now) / duration; a duration of 0 is
// over at once.
inline double sweep(int64_t endTime, double duration, int64_t now) {
    if (duration <= 0) {
        return 1.0;
    }
    return 1.0 - static_cast<double>(endTime - now) / duration;
}

} // namespace HeadBarUtil
