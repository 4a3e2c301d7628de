#pragma once
#include <cstdint>
#include <optional>

// Place-boss checkpoint ids: layer x 100000 + fort x 100 + checkpoint (1..5), so a layer of 10
// or above gives seven digits (1002205 is layer 10, fort 22, checkpoint 5).
namespace PlaceBossId {

struct CheckPoint {
    int64_t layer = 0;
    int64_t fort = 0;
    int64_t checkpoint = 0;
    bool operator==(const CheckPoint&) const = default;
};

inline constexpr int64_t kCheckPointsPerFort = 5;

constexpr int64_t encode(int64_t layer, int64_t fort, int64_t checkpoint) {
    return layer * 100000 + fort * 100 + checkpoint;
}
constexpr int64_t encode(const CheckPoint& c) { return encode(c.layer, c.fort, c.checkpoint); }

// None for what no layer, fort and checkpoint make.
constexpr std::optional<CheckPoint> decode(int64_t id) {
    const CheckPoint c{id / 100000, id / 100 % 1000, id % 100};
    if (c.layer < 1 || c.fort < 1 || c.checkpoint < 1 || c.checkpoint > kCheckPointsPerFort) {
        return std::nullopt;
    }
    return c;
}

// The monster template of a checkpoint's boss; the layer reaches the hundred-thousands digit.
constexpr int64_t bossTid(const CheckPoint& c) {
    return 1410101 + (c.layer - 1) * 10000 + (c.fort - 1) * 100 + (c.checkpoint - 1);
}

} // namespace PlaceBossId
