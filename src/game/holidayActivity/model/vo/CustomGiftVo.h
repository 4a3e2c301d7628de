#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/props/model/RewardList.h"

// An item template id with its count, as the server sends it.
using ItemRecord = RewardItem;
// The items of the three slots; a slot without an item is empty.
using SlotChoice = std::array<std::optional<ItemRecord>, 3>;
// The candidates the server offers for each slot, by slot.
using SlotOptions = std::vector<std::vector<ItemRecord>>;

// One row of the custom gift pack.
class CustomGiftVo {
public:
    // The pack's end time is not kept: the activity's own end counts.
    template <class Record>
    void parseData(const Record& r, int64_t /*endTime*/) {
        mId = r.id();
        mFixAward = readRewardItems(r.fix_award());
        // The chosen items fill the slots in order; records beyond the third have no slot.
        mDiyAward = {};
        mDiyCount = 0;
        for (const auto& item : r.diy_award()) {
            if (mDiyCount == mDiyAward.size()) {
                break;
            }
            mDiyAward[mDiyCount++] = ItemRecord{item.tid(), item.count()};
        }
        mTimes = r.times();
        mDirectPurchaseGiftId = r.direct_purchase_gift_id();
        mPrice = r.price();
        mGoodsId = r.goods_id();
    }

    int64_t getId() const { return mId; }
    const std::vector<ItemRecord>& getFixAward() const { return mFixAward; }
    const SlotChoice& getDiyAward() const { return mDiyAward; }
    // How many slots hold a chosen item (they are the first ones).
    size_t getDiyCount() const { return mDiyCount; }
    int getCount() const { return mTimes; }
    int64_t getDirectPurchaseGiftId() const { return mDirectPurchaseGiftId; }
    int64_t getPrice() const { return mPrice; }
    int64_t getGoodsId() const { return mGoodsId; }

private:
    int64_t mId = 0;
    std::vector<ItemRecord> mFixAward;
    SlotChoice mDiyAward{};
    size_t mDiyCount = 0;
    int mTimes = 0;
    int64_t mDirectPurchaseGiftId = 0;
    int64_t mPrice = 0;
    int64_t mGoodsId = 0;
};
