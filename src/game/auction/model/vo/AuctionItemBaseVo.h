#pragma once
#include <cstdint>

#include "core/framework/BaseVo.h"

// One entry of the auction catalogue: a row of `auction_item_cfg`, keyed by item template.
class AuctionItemBaseVo : public BaseVo {
public:
    AuctionItemBaseVo(int64_t tid, cfg::View row) : BaseVo(std::move(row)), mTid(tid) {}
    int64_t getTid() const { return mTid; }

private:
    int64_t mTid;
};
