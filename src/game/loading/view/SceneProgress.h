#pragma once
#include <algorithm>
#include <cstdint>
#include <optional>

// The bar value of a scene-building progress: from 20 to 80 with the parts done. A total
// of 0 or less says nothing (the bar stays), and the parts done are kept within the total.
namespace SceneProgress {

inline std::optional<double> barValue(int64_t done, int64_t total) {
    if (total <= 0) {
        return std::nullopt;
    }
    const double part = std::clamp(static_cast<double>(done) / static_cast<double>(total), 0.0, 1.0);
    return 20 + 60 * part;
}

} // namespace SceneProgress
