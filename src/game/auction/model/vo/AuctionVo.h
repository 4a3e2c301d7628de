#pragma once
#include <string>

// One live listing of the auction house, as far as others read it so far: its id as the
// server sends it.
class AuctionVo {
public:
    explicit AuctionVo(std::string id = {}) : mId(std::move(id)) {}
    const std::string& getId() const { return mId; }

private:
    std::string mId;
};
