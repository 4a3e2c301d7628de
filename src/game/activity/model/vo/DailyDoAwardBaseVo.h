#pragma once
#include <cstdint>

// One point award of a rebirth tier: its award id, the points it needs and the item it gives.
class DailyDoAwardBaseVo {
public:
    DailyDoAwardBaseVo(int64_t index, int64_t score, int64_t awardId, int64_t count)
        : mIndex(index), mScore(score), mAwardId(awardId), mCount(count) {}

    // The award id the server names it by (5t+1 to 5t+5 in tier t).
    int64_t getIndex() const { return mIndex; }
    int64_t getScore() const { return mScore; }
    // The item template id.
    int64_t getAwardId() const { return mAwardId; }
    int64_t getCount() const { return mCount; }

private:
    int64_t mIndex;
    int64_t mScore;
    int64_t mAwardId;
    int64_t mCount;
};
