#pragma once
#include <cstdint>
#include <string>

// A buy or a sale of the role as the server sends it, taken out of its packet by the controller.
struct AuctionHistoryRecord {
    std::string id;
    int64_t item_id = 0;
    int64_t num = 0;
    int64_t end_time = 0;
    int64_t cur_price = 0;
    int64_t get_price = 0;
};
