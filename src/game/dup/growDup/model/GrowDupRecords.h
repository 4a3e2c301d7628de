#pragma once
#include <cstdint>
#include <vector>

#include "PropsProtocol.pb.h"

// The growth dungeons' server records, as the packets carry them.
namespace GrowDup {

// One passed layer: the dungeon, the star indexes gained (three: all), 1 when sweepable.
struct LayerEntry {
    int64_t floor = 0;
    std::vector<int> star_list;
    int is_can_sweep = 0;
};

// The tries of one rebirth tier and its passed layers.
struct TierRecord {
    int trans = 0;
    int64_t buy_times = 0;
    int64_t buyed_times = 0;
    int64_t today_times = 0;
    int64_t today_item_times = 0;
    int64_t item_times = 0;
    std::vector<LayerEntry> floor;
};

struct TraceRecord {
    int64_t cur_progress = 0;
    int64_t max_progress = 0;
    int64_t start_time = 0;
    int64_t dup_time = 0;
    std::vector<int64_t> mon_list;
    int64_t mission_id = 0;
    int64_t mission_language = 0;
    int64_t dup_id = 0;
};

struct StarState {
    int64_t type = 0;
    int64_t state = 0;
};
struct AwardEntry {
    std::vector<PropsProtocol::pt_bag_props> awards;
    int64_t state = 0;
};
struct DropEntry {
    int64_t tid = 0;
    int64_t count = 0;
    int64_t color = 0;
};

struct SettleRecord {
    int64_t res = 0;
    std::vector<StarState> list;
    std::vector<AwardEntry> awards;
    std::vector<DropEntry> drop_awards;
    int64_t dupTid = 0;
    int64_t isCanSweep = 0;
};

} // namespace GrowDup
