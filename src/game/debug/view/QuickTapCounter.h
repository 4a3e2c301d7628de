#pragma once
#include <cstdint>
#include <optional>

// The length of a run of quick taps: taps less than `kQuickTapMs` apart make one run.
struct QuickTapCounter {
    static constexpr int64_t kQuickTapMs = 1000;

    int count = 0;
    std::optional<int64_t> last;

    // Counts a tap at `now` (milliseconds) and answers the run's length so far.
    int tap(int64_t now) {
        if (!last || now - *last >= kQuickTapMs) {
            count = 1;
        } else {
            ++count;
        }
        last = now;
        return count;
    }
};
