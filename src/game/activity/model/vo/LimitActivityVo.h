#pragma once
#include <cstdint>

// A limited activity's live record: its contest sub-state, whether the player signed up, and
// the counts done and allowed today.
struct LimitActivityVo {
    int64_t id = 0;
    int64_t subState = 0;
    bool isSignUp = false;
    int64_t curCount = 0;
    int64_t maxCount = 0;

    int64_t getSubState() const { return subState; }
    int64_t getCurCount() const { return curCount; }
    int64_t getMaxCount() const { return maxCount; }
};
