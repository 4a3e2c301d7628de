#pragma once
#include <cstdint>
#include <optional>

// The relive-cut assist of one ancient-prison boss, as its boss state record carries it.
class CampAssistBossCDVo {
public:
    // The record's `assist_state`; a field the server left out counts as 0.
    struct Record {
        std::optional<int64_t> playerNum;
        std::optional<int64_t> playerMaxNum;
        std::optional<int64_t> subTime;
    };
    // `state` is the boss record's `is_start` (`SingleBossCDType`); the boss tid is not kept.
    // Inline: the prison's full report calls it for every boss.
    void parseServierMsg(std::optional<int> state, const Record& record, int64_t /*bossTid*/) {
        mState = state;
        mNum = record.playerNum.value_or(0);
        mMaxNum = record.playerMaxNum.value_or(0);
        mSubTime = record.subTime.value_or(0);
    }

    std::optional<int> getState() const { return mState; }
    int64_t getNum() const { return mNum; }
    int64_t getMaxNum() const { return mMaxNum; }
    // Relive time already cut, in seconds.
    int64_t getSubTime() const { return mSubTime; }

private:
    std::optional<int> mState;
    int64_t mNum = 0;
    int64_t mMaxNum = 0;
    int64_t mSubTime = 0;
};
