#pragma once
#include <cstdint>
#include <string>

// A listing as the server sends it, taken out of its packet by the controller so that the
// windows read it without the packet code.
struct AuctionListingRecord {
    std::string id;
    int64_t item_id = 0;
    int64_t player_id = 0;
    int64_t bid_player_id = 0;
    int64_t num = 0;
    int64_t start_time = 0;
    int64_t end_time = 0;
    int64_t cur_price = 0;
    std::string pass_word;
    int64_t pw_fail_times = 0;
    int64_t type = 0;
};
